// Lighthouse over the web build as a phone and as a desktop see it. The page is served below
// a sub path as on a real site and shown in Debian's chromium headless; for each preset one user
// flow goes through the states a visitor meets: the first load, a link that opens on the drawn
// sky, the on-screen keys, the form, the night picture, the page after the program has ended
// and a bad link. Prints each state's four category scores and every failed audit of
// accessibility and best practices, writes the whole reports to <report folder>/<preset>.html,
// and exits 1 when accessibility or best practices is below 100 in any state.
// As a command: node tools/lighthouse/audit.mjs <site folder> <report folder>
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import {startFlow} from "lighthouse";
import {screenEmulationMetrics, userAgents} from "lighthouse/core/config/constants.js";
import desktopConfig from "lighthouse/core/config/desktop-config.js";
import puppeteer from "puppeteer-core";

import {chromiumArgs, kChromium} from "../chromium.mjs";
import {serve} from "../static_server.mjs";

const kSubPath = "/zodivoro/";
// Lighthouse's two presets (undefined: its default, the phone), each with its screen and
// browser, which the page keeps through the whole flow: Lighthouse's own emulation holds only
// during a navigation, not in the snapshots after it.
const kPresets = {
  mobile: {config: undefined, hasTouch: true},
  desktop: {config: desktopConfig, hasTouch: false},
};
// Every navigation a first visit, as a link's recipient makes it; the screen is the page's.
const kFlowFlags = {
  logLevel: "error",
  disableStorageReset: false,
  screenEmulation: {disabled: true},
};
const kCategories = ["performance", "accessibility", "best-practices", "seo"];
const kHeldTo100 = ["accessibility", "best-practices"];
// The timings behind a navigation's performance score, printed beside it.
const kMetrics = [
  "first-contentful-paint",
  "largest-contentful-paint",
  "total-blocking-time",
  "cumulative-layout-shift",
  "speed-index",
];
const kShownItems = 5; // of each failed audit's items
const kStateTimeoutMs = 60000; // an upper bound for a state the page should reach at once

// Headless chromium with a new empty profile, offline apart from the local server.
function launch(profile) {
  const args = chromiumArgs(profile);
  return puppeteer.launch({executablePath: kChromium, headless: true, defaultViewport: null, args});
}

// Resolves once the program sleeps waiting for a key.
function keyWait(page) {
  return page.waitForSelector('#screen[data-waiting="1"]', {timeout: kStateTimeoutMs});
}

// The page as the preset's device shows it.
async function emulate(page, preset, {hasTouch}) {
  const {width, height, deviceScaleFactor, mobile} = screenEmulationMetrics[preset];
  await page.emulate({
    viewport: {width, height, deviceScaleFactor, isMobile: mobile, hasTouch},
    userAgent: userAgents[preset],
  });
}

// The flow of one preset through the page's states; its result's steps are the states.
async function runFlow(page, site, config) {
  const flow = await startFlow(page, {config, flags: kFlowFlags});
  const visit = (query, name) => flow.navigate(site + query, {name});
  await visit("", "first load (the title screen)");
  await visit("?display=vga&draw", "a link that draws (?display=vga&draw)");
  await keyWait(page);
  for (const [toggle, shown, state] of [
    ["keybar-toggle", "#keybar:not([hidden])", "the on-screen keys"],
    ["form-toggle", "#panel-form:not([hidden])", "the form"],
    ["night", "body.night", "the night picture"],
  ]) {
    const was_on = await page.$(`#${toggle}[aria-pressed="true"]`);
    if (!was_on) await page.click(`#${toggle}`);
    await page.waitForSelector(shown, {timeout: kStateTimeoutMs});
    await flow.snapshot({name: `${state} shown`});
    if (!was_on) await page.click(`#${toggle}`);
  }
  // End, then a key for the last picture and one for the closing screen.
  for (const key of ["End", "Space", "Space"]) {
    await keyWait(page);
    await page.keyboard.press(key);
  }
  await page.waitForSelector("#ended:not([hidden])", {timeout: kStateTimeoutMs});
  await flow.snapshot({name: "ended (Start again)"});
  await visit("?latitude=5000", "a bad link (?latitude=5000)");
  return flow;
}

const kUnscored = ["manual", "informative", "notApplicable", "error"];
const kPassingScore = 0.9; // Lighthouse's green

// A category's score in whole points; for the performance of a snapshot, which has no score,
// the passed audits of those it ran ("3/4"); "-" where the mode has no such category.
function points(lhr, id) {
  const category = lhr.categories[id];
  if (category?.score == null) return "-";
  if (id !== "performance" || lhr.gatherMode === "navigation") {
    return String(Math.round(category.score * 100));
  }
  const ran = category.auditRefs
    .map((ref) => lhr.audits[ref.id])
    .filter((audit) => audit.score !== null && !kUnscored.includes(audit.scoreDisplayMode));
  return `${ran.filter((audit) => audit.score >= kPassingScore).length}/${ran.length}`;
}

// Prints a state's scores (and a navigation's timings), Lighthouse's warnings, and the failed
// audits (and those it could not run) of the categories held to 100; returns whether those
// are all at 100.
function report(lhr, name) {
  const scores = kCategories.map((id) => `${id} ${points(lhr, id)}`).join(", ");
  console.log(`  ${name} [${lhr.gatherMode}]: ${scores}`);
  const metrics = kMetrics.filter((id) => lhr.audits[id]);
  if (metrics.length) {
    console.log(`    ${metrics.map((id) => `${id} ${lhr.audits[id].displayValue}`).join(", ")}`);
  }
  for (const warning of lhr.runWarnings) console.log(`    WARNING: ${warning}`);
  let perfect = true;
  for (const id of kHeldTo100) {
    const category = lhr.categories[id];
    if (!category) continue;
    for (const {id: audit_id} of category.auditRefs) {
      const audit = lhr.audits[audit_id];
      if (audit.scoreDisplayMode === "error") {
        perfect = false;
        console.log(`    NOT RUN ${id}: ${audit_id}: ${audit.errorMessage}`);
        continue;
      }
      if (audit.score === null || audit.score >= 1) continue;
      if (kUnscored.includes(audit.scoreDisplayMode)) continue;
      perfect = false;
      console.log(`    FAILED ${id}: ${audit_id}: ${audit.title}`);
      const items = audit.details?.items ?? [];
      for (const item of items.slice(0, kShownItems)) {
        const where = item.node?.selector ?? item.source?.url ?? item.url ?? "";
        const what = item.node?.explanation ?? item.description ?? item.issueType ?? "";
        console.log(`      ${`${where} ${what}`.replace(/\s+/g, " ").trim()}`);
      }
      if (items.length > kShownItems) console.log(`      and ${items.length - kShownItems} more`);
    }
  }
  return perfect;
}

async function main([siteFolder, reportFolder]) {
  if (!siteFolder || !reportFolder) {
    console.error("usage: node tools/lighthouse/audit.mjs <site folder> <report folder>");
    process.exit(64);
  }
  fs.mkdirSync(reportFolder, {recursive: true});
  const server = await serve(siteFolder, {prefix: kSubPath});
  let perfect = true;
  try {
    for (const [preset, device] of Object.entries(kPresets)) {
      const profile = fs.mkdtempSync(path.join(os.tmpdir(), "zodivoro-lighthouse-"));
      const browser = await launch(profile);
      try {
        const page = await browser.newPage();
        await emulate(page, preset, device);
        const flow = await runFlow(page, server.url, device.config);
        const result = await flow.createFlowResult();
        console.log(`${preset}:`);
        for (const step of result.steps) perfect = report(step.lhr, step.name) && perfect;
        const file = path.join(reportFolder, `${preset}.html`);
        fs.writeFileSync(`${file}.tmp`, await flow.generateReport());
        fs.renameSync(`${file}.tmp`, file);
      } finally {
        await browser.close();
        fs.rmSync(profile, {recursive: true, force: true});
      }
    }
  } finally {
    await server.close();
  }
  console.log(`The whole reports: ${reportFolder}/{${Object.keys(kPresets).join(",")}}.html`);
  process.exit(perfect ? 0 : 1);
}

await main(process.argv.slice(2));
