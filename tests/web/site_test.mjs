// The page as a host serves it, through the local server of `make serve-web`: a first visit
// downloads each file once (counted at the server), the service worker then opens the page, a
// link with options and a new start with the server stopped, and an update of the site brings
// the new page with its own files, offline too; all within the page's security policy.
// Usage: node site_test.mjs <site>
import assert from "node:assert/strict";
import crypto from "node:crypto";
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import test from "node:test";

import {
  endProgram,
  goOffline,
  launch,
  openPage,
  pressControl,
  readCanvas,
  servePage,
  waitForKeyWait,
} from "./page.mjs";

const [site] = process.argv.slice(2);
const kLink = "?latitude=-34&display=ega";

// A copy of the site to serve, which a test may change; removed at the end.
function copySite(t) {
  const copy = fs.mkdtempSync(path.join(os.tmpdir(), "zodivoro-site-"));
  fs.cpSync(site, copy, {recursive: true});
  t.after(() => fs.rmSync(copy, {recursive: true, force: true}));
  return copy;
}

// The site's next version: the page script changed (so under a new hashed name, which the page
// and the worker name), and the worker's version with it.
function updateSite(folder) {
  const script = fs.readdirSync(folder).find((name) => /^page\.[0-9a-f]{12}\.js$/.test(name));
  const text = fs.readFileSync(path.join(folder, script), "utf8") + "\nwindow.siteVersion = 2;\n";
  const hash = crypto.createHash("sha256").update(text).digest("hex").slice(0, 12);
  fs.writeFileSync(path.join(folder, `page.${hash}.js`), text);
  fs.rmSync(path.join(folder, script));
  for (const [file, from, to] of [
    ["index.html", script, `page.${hash}.js`],
    ["sw.js", script, `page.${hash}.js`],
    ["sw.js", /zodivoro-[0-9a-f]{12}/, `zodivoro-${hash}`],
  ]) {
    const full = path.join(folder, file);
    fs.writeFileSync(full, fs.readFileSync(full, "utf8").replace(from, to));
  }
  return `zodivoro-${hash}`;
}

// Resolves once the worker controls the page and has kept the files of cacheName (the newest
// one where null) and no other version's.
async function workerKeeps(page, cacheName = null) {
  await page.evaluate(() => navigator.serviceWorker.ready);
  await page.waitForFunction(
    async (name) => {
      const names = (await caches.keys()).filter((n) => n.startsWith("zodivoro-"));
      return (
        navigator.serviceWorker.controller &&
        names.length === 1 &&
        (name === null || names[0] === name)
      );
    },
    {timeout: 30000, polling: 100},
    cacheName,
  );
}

// A new page at url once the program waits for a key, and the errors it and the page's policy
// report meanwhile and later.
async function opened(browser, url) {
  const errors = [];
  const page = await openPage(browser, url, errors, undefined, async (page) => {
    await page.exposeFunction("reportViolation", (what) => errors.push(`refused: ${what}`));
    await page.evaluateOnNewDocument(() =>
      document.addEventListener("securitypolicyviolation", (event) =>
        window.reportViolation(event.violatedDirective),
      ),
    );
  });
  return {page, errors};
}

// A first visit to a copy of the site, once the worker keeps its files: the copy's folder, its
// server (which the test may stop; it stops after the test in any case), the page and the
// errors it reports.
async function firstVisit(t) {
  const folder = copySite(t);
  const server = await servePage(folder);
  const browser = await launch();
  t.after(async () => {
    await browser.close();
    await server.close();
  });
  const {page, errors} = await opened(browser, server.url);
  await workerKeeps(page);
  return {folder, server, browser, page, errors};
}

async function startAgain(page) {
  await endProgram(page);
  await Promise.all([page.waitForNavigation(), pressControl(page, "Start again")]);
  await waitForKeyWait(page);
}

test(
  "a first visit downloads each file once; the page, a link and a new start then open " +
    "without the server",
  async (t) => {
    const {server, browser, page, errors} = await firstVisit(t);
    const twice = [...server.sent].filter(([, count]) => count > 1);
    assert.deepEqual(twice, [], "downloaded more than once");
    const title = await readCanvas(page);
    const link = server.url + kLink; // opened again once the server has stopped
    const linked = await opened(browser, link);
    const linkedScreen = await readCanvas(linked.page);
    await linked.page.close();
    await goOffline(page, server);

    await page.reload();
    await waitForKeyWait(page);
    assert.deepEqual(await readCanvas(page), title, "the page offline");
    await startAgain(page);
    assert.deepEqual(await readCanvas(page), title, "a new start offline");
    await page.goto(link);
    await waitForKeyWait(page);
    assert.deepEqual(await readCanvas(page), linkedScreen, "the link offline");
    assert.deepEqual([...errors, ...linked.errors], []);
  },
);

test("an update brings the new page with its own files, offline too", async (t) => {
  const {folder, server, page, errors} = await firstVisit(t);
  const newCache = updateSite(folder);
  await page.reload(); // the kept page, while the browser fetches the new worker
  await waitForKeyWait(page);
  await workerKeeps(page, newCache);
  await page.reload();
  await waitForKeyWait(page);
  assert.equal(await page.evaluate(() => window.siteVersion), 2, "the new page script");
  await goOffline(page, server);
  await startAgain(page);
  assert.equal(await page.evaluate(() => window.siteVersion), 2, "the new page offline");
  assert.deepEqual(errors, []);
});
