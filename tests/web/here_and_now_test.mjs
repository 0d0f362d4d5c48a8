// The page's "here and now", find and night controls in headless chromium: a granted place
// draws the sky the native program draws for that latitude (as the field takes it) and
// longitude at the same moment; a refused one says so and changes nothing; a constellation
// found turns the view to it, the address records it and one below the horizon is said so; the
// night picture is red on black.
//   node here_and_now_test.mjs <site folder> <web_screens> <work folder>
import {execFileSync} from "node:child_process";
import fs from "node:fs";
import path from "node:path";

import {
  compareScreens,
  launch,
  openPage,
  pressControl,
  readCanvas,
  servePage,
  waitForKeyWait,
} from "./page.mjs";

const [webFolder, webScreens, work] = process.argv.slice(2);
const kCapeTown = {latitude: -33.92, longitude: 18.42, accuracy: 10};
const kZone = "Africa/Johannesburg"; // a zone clock 46 minutes ahead of Cape Town's mean time
const kMsPerDegree = 4 * 60 * 1000;
const kMostGreenOrBlueOfRed = 0.3;
const errors = [];

// Whether the page shows the native program's screen after the help screen and a drawing with
// the options (written as here-drawn.ppm in the work folder).
function sameAsNative(page, options) {
  const cases = path.join(work, "here.txt");
  fs.writeFileSync(cases, `case here\noptions ${options.join(" ")}\nkeys Space D\nsnap drawn\n`);
  execFileSync(webScreens, [cases, work], {stdio: "inherit"});
  return compareScreens(page, {native: work, work}, "here", "drawn");
}

// A new page at the address in the zone's time, once the program waits for its first key.
const openInZone = (browser, url) =>
  openPage(browser, url, errors, undefined, (page) => page.emulateTimezone(kZone));

const search = (page) => page.evaluate(() => new URLSearchParams(location.search));
const parameter = (page, name) =>
  page.evaluate((name) => new URLSearchParams(location.search).get(name), name);

function check(condition, what) {
  console.log(`${condition ? "ok" : "FAILED"}: ${what}`);
  return condition;
}

// Granted: the page starts afresh at the place, past the help screen, and draws now.
async function placeGranted(browser, url) {
  const context = await browser.createBrowserContext();
  await context.overridePermissions(new URL(url).origin, ["geolocation"]);
  const page = await openInZone(context, url + "?display=vga");
  await page.setGeolocation(kCapeTown);
  await Promise.all([page.waitForNavigation(), pressControl(page, "Here and now")]);
  await page.waitForFunction(() => new URLSearchParams(location.search).has("time"), {
    timeout: 60000,
    polling: 50,
  });
  await waitForKeyWait(page);
  const started = await page.evaluate(() => Date.now());
  const [latitude, longitude, date, time] = await Promise.all(
    ["latitude", "longitude", "date", "time"].map((name) => parameter(page, name)),
  );
  // The time drawn is the mean time of the longitude, whatever the zone's clock says.
  const mean = new Date(started + kCapeTown.longitude * kMsPerDegree);
  const meanMinutes = mean.getUTCHours() * 60 + mean.getUTCMinutes();
  const [hour, minute] = time.split(":").map(Number);
  const drift = (meanMinutes - (hour * 60 + minute) + 1440) % 1440;
  let passed = check(
    latitude === "-34" && longitude === "18.42",
    `granted: the address has ` + `latitude ${latitude} and longitude ${longitude}`,
  );
  passed = check(drift <= 1, `granted: ${time} is the mean time of 18.42 E`) && passed;
  const same = await sameAsNative(page, [
    "--display=vga",
    "--latitude=-34",
    "--longitude=18.42",
    `--date=${date}`,
    `--time=${time}`,
  ]);
  passed = check(same, "granted: the picture is the native one") && passed;
  await context.close();
  return passed;
}

// Refused: one clear line, the address and the program as they were.
async function placeRefused(browser, url) {
  const context = await browser.createBrowserContext();
  await context.overridePermissions(new URL(url).origin, []);
  const page = await openInZone(context, url + "?display=vga&latitude=10");
  const before = String(await search(page));
  await pressControl(page, "Here and now");
  await page.waitForFunction(
    () => /not allowed/.test(document.getElementById("notice").textContent),
    {timeout: 30000, polling: 50},
  );
  const line = await page.$eval("#notice", (element) => element.textContent);
  const after = String(await search(page));
  let passed = check(
    /^Here and now: .*; the sky stays as it is\.$/.test(line),
    `refused: the page says "${line}"`,
  );
  passed = check(before === after, "refused: the address stays") && passed;
  passed =
    check(
      (await page.evaluate(() => performance.getEntriesByType("navigation").length)) === 1 &&
        (await parameter(page, "latitude")) === "10",
      "refused: the program goes on",
    ) && passed;
  await context.close();
  return passed;
}

// Found: the page starts afresh turned to the constellation, highlighted, and says where.
async function constellationFound(browser, url) {
  const page = await openInZone(
    browser,
    url + "?display=vga&latitude=-34&date=21/12/2025&time=23:00",
  );
  await page.waitForFunction(() => !document.getElementById("find").disabled, {polling: 50});
  await Promise.all([page.waitForNavigation(), page.select("#find", "Crux")]);
  await page.waitForFunction(() => new URLSearchParams(location.search).get("look-at") === "Crux", {
    timeout: 60000,
    polling: 50,
  });
  await waitForKeyWait(page);
  const direction = await parameter(page, "direction");
  let passed = check(
    direction !== null && direction !== "180",
    `found: the view turned to ${direction}`,
  );
  const frame = await readCanvas(page);
  let highlighted = 0;
  for (let i = 0; i < frame.rgba.length; i += 4) {
    highlighted += frame.rgba[i] === 255 && frame.rgba[i + 1] === 255 && frame.rgba[i + 2] === 85;
  }
  passed = check(highlighted > 0, `found: ${highlighted} highlighted pixels`) && passed;
  passed =
    check(
      await page.$eval("#notice", (element) => element.hidden),
      "found: nothing said above the horizon",
    ) && passed;
  // Below the horizon the line beside the picture says so.
  await Promise.all([page.waitForNavigation(), page.select("#find", "Ursa Minor")]);
  await page.waitForFunction(
    () => /below the horizon/.test(document.getElementById("notice").textContent),
    {timeout: 60000, polling: 50},
  );
  const line = await page.$eval("#notice", (element) => element.textContent);
  passed =
    check(
      /^Ursa Minor \(Little Bear\) is below the horizon/.test(line),
      `found: below the horizon the page says "${line}"`,
    ) && passed;
  await page.close();
  return passed;
}

// The night switch: every lit pixel red at once, the choice kept for the next visit, F9 too.
async function nightSwitch(browser, url) {
  const page = await openInZone(browser, url + "?display=vga");
  await pressControl(page, "Night picture");
  await page.waitForFunction(
    () => {
      const {data} = Module.zodivoroPage.source;
      for (let i = 0; i < data.length; i += 4) if (data[i + 1] > 0 || data[i + 2] > 0) return false;
      return true;
    },
    {timeout: 10000, polling: 50},
  );
  const frame = await readCanvas(page);
  let red = true;
  for (let i = 0; i < frame.rgba.length; i += 4) {
    red &&= Math.max(frame.rgba[i + 1], frame.rgba[i + 2]) <= kMostGreenOrBlueOfRed * frame.rgba[i];
  }
  let passed = check(red, "night: every lit pixel is red");
  await page.reload();
  await waitForKeyWait(page);
  passed =
    check(
      (await page.$eval("#night", (b) => b.getAttribute("aria-pressed"))) === "true",
      "night: remembered",
    ) && passed;
  await page.keyboard.press("F9");
  passed =
    check(
      (await page.$eval("#night", (b) => b.getAttribute("aria-pressed"))) === "false",
      "night: F9 switches it off",
    ) && passed;
  await page.close();
  return passed;
}

async function main() {
  fs.rmSync(work, {recursive: true, force: true});
  fs.mkdirSync(work, {recursive: true});
  const server = await servePage(webFolder);
  const browser = await launch();
  let passed = true;
  try {
    passed = (await placeGranted(browser, server.url)) && passed;
    passed = (await placeRefused(browser, server.url)) && passed;
    passed = (await constellationFound(browser, server.url)) && passed;
    passed = (await nightSwitch(browser, server.url)) && passed;
  } finally {
    await browser.close();
    await server.close();
  }
  for (const error of errors) console.log(`page error: ${error}`);
  if (!passed || errors.length) process.exit(1);
  console.log("here and now test passed");
}

await main();
