// The web build in a real browser: types (and taps) the sessions of cases.txt into the page in
// headless chromium and compares the frame at every snap with the screen of the native program
// for the same input and options; taps the touch tour on a phone and a tablet; then checks the screen's
// place in the page and the evenness of its pixels, the link round trip and the errors of a bad
// link, that the program's keys are kept from the browser, that the bell sounds, that the ended
// page starts the program again, that the page can be installed, that a hidden page holds the
// automatic steps, and that a refused module is reported.
// Usage: node browser_test.mjs <site> <web_screens> <cases.txt> <work folder> <zodivoro>
import {execFileSync, spawnSync} from "node:child_process";
import fs from "node:fs";
import path from "node:path";
import {pathToFileURL} from "node:url";

import {
  compareScreens,
  countTones,
  endProgram,
  firstDifference,
  kIphone,
  launch,
  nativeText,
  openPage,
  optionsQuery,
  press,
  pressControl,
  readCanvas,
  readSessions,
  resolves,
  said,
  servePage,
  setHidden,
  startYearSteps,
  tapKey,
  tapLine,
  turned,
  typeLine,
  waitForKeyWait,
  waitForShown,
} from "./page.mjs";

const [webFolder, webScreens, casesFile, work, nativeProgram] = process.argv.slice(2);
const kTablet = {width: 1024, height: 768, deviceScaleFactor: 2, isMobile: true, hasTouch: true};
const kTouchSession = "touch_tour";
const nativeFolder = path.join(work, "native");

const compareSnap = (page, session, snap, label = "") =>
  compareScreens(page, {native: nativeFolder, work}, session, snap, label);

async function runSession(browser, url, session, errors) {
  const taps = session.lines.some(({verb}) => verb === "tap" || verb === "twice");
  const viewport = {width: 1024, height: 800, hasTouch: taps};
  const page = await openPage(browser, url + optionsQuery(session), errors, viewport);
  let same = true;
  for (const line of session.lines) {
    if (line.verb === "snap") same = (await compareSnap(page, session.name, line.words[0])) && same;
    else await typeLine(page, line);
  }
  await page.close();
  return same;
}

// The program's keys do nothing of the browser's own while the page has focus; F11 (full
// screen) stays the browser's.
async function keysKeptFromBrowser(browser, url, errors) {
  const page = await openPage(browser, url, errors);
  await page.evaluate(() => {
    window.seenKeys = [];
    window.addEventListener("keydown", (e) => window.seenKeys.push([e.key, e.defaultPrevented]));
  });
  const keys = [
    "3",
    "Space",
    "Tab",
    "Shift+Tab",
    "F1",
    "F5",
    "F11",
    "ArrowDown",
    "Backspace",
    "End",
  ];
  for (const key of keys) await press(page, key);
  const seen = await page.evaluate(() => window.seenKeys);
  await page.close();
  const free = seen.filter(([key, prevented]) => !prevented && key !== "Shift").map(([k]) => k);
  if (free.join(" ") === "F5 F11") return true;
  console.log(`keys left to the browser: ${free.join(" ")} (expected F5 F11)`);
  return false;
}

// The screen fills the page at 4:3 in wide and in tall pages (all but the line of tools under
// it), centred, with crisp pixels.
async function screenLetterboxed(browser, url, errors) {
  const page = await openPage(browser, url, errors);
  let ok = true;
  for (const [width, height] of [
    [1000, 500],
    [500, 900],
  ]) {
    await page.setViewport({width, height});
    await page.evaluate(() => new Promise((resolve) => requestAnimationFrame(resolve)));
    const box = await page.$eval("#screen", (canvas) => {
      const {left, top, width, height} = canvas.getBoundingClientRect();
      return {left, top, width, height, rendering: getComputedStyle(canvas).imageRendering};
    });
    const fits =
      box.left >= 0 &&
      box.top >= 0 &&
      box.left + box.width <= width + 0.5 &&
      box.top + box.height <= height;
    const centred = Math.abs(box.left + box.width / 2 - width / 2) <= 1;
    const line = 36;
    const fills = box.width >= Math.min(width, ((height - line) * 4) / 3) - 4;
    const aspect = Math.abs(box.width * 3 - box.height * 4) <= 4;
    if (!(fits && centred && fills && aspect && box.rendering === "pixelated")) {
      console.log(`page ${width} x ${height}: screen at ${JSON.stringify(box)}`);
      ok = false;
    }
  }
  await page.close();
  return ok;
}

// Whether the key bar lies in the page beside or below the picture, never over it.
async function keyBarBesidePicture(page, label) {
  const [screen, bar, view] = await page.evaluate(() => [
    document.getElementById("screen").getBoundingClientRect().toJSON(),
    document.getElementById("keybar").getBoundingClientRect().toJSON(),
    {width: innerWidth, height: innerHeight},
  ]);
  const apart = bar.left >= screen.right - 0.5 || bar.top >= screen.bottom - 0.5;
  const inside = bar.right <= view.width + 0.5 && bar.bottom <= view.height + 0.5 && bar.width > 0;
  if (apart && inside) return true;
  console.log(`${label}: key bar at ${JSON.stringify(bar)}, screen at ${JSON.stringify(screen)}`);
  return false;
}

// On phones and tablets held either way the key bar of the graphics screen lies beside or below
// the picture with every key inside it, large enough for a finger.
async function keyBarFits(browser, url, errors) {
  let ok = true;
  for (const viewport of [kIphone, turned(kIphone), kTablet, turned(kTablet)]) {
    const label = `${viewport.width} x ${viewport.height}`;
    const page = await openPage(browser, `${url}?display=vga`, errors, viewport);
    await tapKey(page, "Space");
    await waitForKeyWait(page);
    ok = (await keyBarBesidePicture(page, label)) && ok;
    const outside = await page.$$eval("#keybar button", (keys) => {
      const bar = document.getElementById("keybar").getBoundingClientRect();
      return keys
        .filter((key) => {
          const box = key.getBoundingClientRect();
          return (
            box.left < bar.left ||
            box.right > bar.right + 0.5 ||
            box.top < bar.top ||
            box.bottom > bar.bottom + 0.5 ||
            box.width < 32 ||
            box.height < 32
          );
        })
        .map((key) => key.dataset.key);
    });
    await page.close();
    if (outside.length) {
      console.log(`${label}: keys outside the bar or too small: ${outside.join(" ")}`);
      ok = false;
    }
  }
  return ok;
}

// The text mirror at a snap says what the native program's screen text says there, its code
// page 437 read by this test's own table.
async function mirrorSays(page, session, snap) {
  const text = await said(page);
  const expected = nativeText(path.join(nativeFolder, `${session}-${snap}.txt`));
  if (text === expected) return true;
  console.log(`text mirror at ${snap}: ${firstDifference(text, expected)}`);
  return false;
}

// The whole tour by taps on the key bar, each snap identical to the native screen; then real
// time (said by the mirror, ended by a tap), End, the closing screen and a new start.
async function touchTour(browser, url, session, errors, label, viewport) {
  const page = await openPage(browser, url, errors, viewport);
  let same = await page.$eval("#keybar", (bar) => !bar.hidden);
  if (!same) console.log(`${label}: no key bar on a touch screen`);
  for (const line of session.lines) {
    if (line.verb !== "snap") {
      await tapLine(page, line);
      continue;
    }
    const snap = line.words[0];
    same = (await compareSnap(page, session.name, snap, `-${label}`)) && same;
    same = (await keyBarBesidePicture(page, `${label} ${snap}`)) && same;
    same = (await mirrorSays(page, session.name, snap)) && same;
  }
  for (let field = 0; field < 13; ++field) await tapKey(page, "Tab"); // to the realtime switch
  await tapKey(page, "Y");
  await tapKey(page, "D");
  const follows = (word) =>
    resolves(
      page.waitForFunction(
        (w) => document.getElementById("said").textContent.startsWith(w),
        {timeout: 20000},
        word,
      ),
    );
  const real = await follows("real");
  await tapKey(page, "Space");
  const ready = await follows("ready");
  if (!real || !ready) console.log(`${label}: real time said ${real}, then ready ${ready}`);
  for (const key of ["End", "Space", "Space"]) await tapKey(page, key);
  await Promise.all([page.waitForNavigation(), pressControl(page, "Start again", {touch: true})]);
  same = (await compareSnap(page, session.name, "title", `-${label}-again`)) && same;
  await page.close();
  console.log(`${session.name} ${label}: ${same && real && ready ? "identical" : "DIFFERENT"}`);
  return same && real && ready;
}

// The link's sky is the first picture; the address after the drawing names every option and
// opens on the same picture again, drawn with no key.
async function linkRoundTrip(browser, url, session, errors) {
  const first = await openPage(browser, url + optionsQuery(session), errors);
  await press(first, "Space");
  await press(first, "D");
  await waitForKeyWait(first);
  const address = first.url();
  await first.close();
  const query = new URL(address).searchParams;
  const options = session.lines.find(({verb}) => verb === "options").words;
  const missing = options.filter((option) => {
    const [name, value] = option.slice(2).split("=");
    return query.get(name) !== value;
  });
  if (!query.has("draw")) missing.push("draw");
  const again = await openPage(browser, address, errors); // drawn with no key
  const same = await compareSnap(again, session.name, "drawn", "-again");
  await again.close();
  if (missing.length) console.log(`the address ${address} lacks ${missing.join(" ")}`);
  return same && !missing.length;
}

// A bad option in the address is shown on the page in the command line's own words; an option
// of the command line alone is refused by name.
async function badLinksSaySo(browser, url) {
  const pageSays = async (query) => {
    const page = await browser.newPage();
    await page.goto(url + query);
    await page.waitForSelector("#option-error:not([hidden])", {timeout: 10000});
    const text = await page.$eval("#option-error p", (p) => p.textContent);
    await page.close();
    return text;
  };
  let ok = true;
  for (const option of [
    "--latitude=5000",
    "--date=1/2",
    "--colour=1",
    "--fisheye=Y",
    "--scale=2",
  ]) {
    const native = spawnSync(nativeProgram, [option], {encoding: "utf8"});
    const shown = await pageSays("?" + option.slice(2));
    if (native.status !== 64 || shown !== native.stderr.trim()) {
      console.log(
        `${option}: page says ${JSON.stringify(shown)}, the program ${JSON.stringify(
          native.stderr,
        )} (${native.status})`,
      );
      ok = false;
    }
  }
  // An encoded NUL reaches the parser with the whole value, which names it.
  for (const [query, says] of [
    ["?latitude=5%00", /^zodivoro: invalid value '5\\x00' for --latitude;/],
    ["?lat%00itude=5", /^zodivoro: unknown option '--lat\\x00itude';/],
    ["?render=sky.png", /'--render' is for the command line/],
  ]) {
    const shown = await pageSays(query);
    if (!says.test(shown)) {
      console.log(`${query}: page says ${JSON.stringify(shown)}`);
      ok = false;
    }
  }
  return ok;
}

// Every pixel of the shown picture against the frame: a shown pixel whose span lies inside one
// frame pixel is that pixel; one where frame pixels meet lies between their colours. Returns
// the number of pixels that are neither.
function unevenPixels(frame, shown) {
  const spans = (from, to) =>
    Array.from({length: to}, (_, i) => [
      Math.floor((i * from) / to),
      Math.ceil(((i + 1) * from) / to) - 1,
    ]);
  const columns = spans(frame.width, shown.width);
  const rows = spans(frame.height, shown.height);
  let uneven = 0;
  for (let y = 0; y < shown.height; ++y) {
    const [top, bottom] = rows[y];
    for (let x = 0; x < shown.width; ++x) {
      const [left, right] = columns[x];
      const at = 4 * (y * shown.width + x);
      for (let c = 0; c < 3; ++c) {
        let low = 255,
          high = 0;
        for (let fy = top; fy <= bottom; ++fy) {
          for (let fx = left; fx <= right; ++fx) {
            const value = frame.rgba[4 * (fy * frame.width + fx) + c];
            low = Math.min(low, value);
            high = Math.max(high, value);
          }
        }
        if (shown.rgba[at + c] < low || shown.rgba[at + c] > high) {
          ++uneven;
          break;
        }
      }
    }
  }
  return uneven;
}

async function readShown(page) {
  await waitForShown(page);
  const {width, height, base64, box, dpr} = await page.evaluate(() => {
    const canvas = document.getElementById("screen");
    const {data} = canvas.getContext("2d").getImageData(0, 0, canvas.width, canvas.height);
    let text = "";
    for (let i = 0; i < data.length; i += 0x8000) {
      text += String.fromCharCode.apply(null, data.subarray(i, i + 0x8000));
    }
    return {
      width: canvas.width,
      height: canvas.height,
      base64: btoa(text),
      box: canvas.getBoundingClientRect().toJSON(),
      dpr: devicePixelRatio,
    };
  });
  return {width, height, rgba: Buffer.from(base64, "base64"), box, dpr};
}

// Whole factors where they fit (every frame pixel the same size), else sharp scaling at device
// pixels with blending only where two frame pixels meet; the canvas is shown pixel for pixel.
async function evenPixels(browser, url, errors) {
  const cases = [
    [{width: 1280, height: 960, deviceScaleFactor: 1}, "vga", 2],
    [{width: 1920, height: 1440, deviceScaleFactor: 1}, "vga", 3],
    [{width: 640, height: 516, deviceScaleFactor: 2}, "vga", 2],
    [{width: 1000, height: 700, deviceScaleFactor: 1}, "vga", 0],
    [kIphone, "vga", 0],
    [{width: 1280, height: 960, deviceScaleFactor: 1}, "ega", 0], // 350 rows at 4:3
  ];
  let ok = true;
  for (const [viewport, display, whole] of cases) {
    const page = await openPage(
      browser,
      `${url}?display=${display}&latitude=-30`,
      errors,
      viewport,
    );
    const pressKey = viewport.hasTouch ? tapKey : press; // a phone's keys are the key bar's
    await pressKey(page, "Space");
    await pressKey(page, "D");
    await waitForKeyWait(page);
    const frame = await readCanvas(page);
    const shown = await readShown(page);
    await page.close();
    const label = `${viewport.width} x ${viewport.height} @${viewport.deviceScaleFactor} ${display}`;
    // The page lays out in 64ths of a CSS pixel: within that of whole device pixels.
    const near = (css, device) => Math.abs(css * shown.dpr - device) <= shown.dpr / 64;
    const devicePixels =
      near(shown.box.width, shown.width) &&
      near(shown.box.height, shown.height) &&
      near(shown.box.left, Math.round(shown.box.left * shown.dpr)) &&
      near(shown.box.top, Math.round(shown.box.top * shown.dpr));
    const wholeSize =
      whole === 0 || (shown.width === whole * frame.width && shown.height === whole * frame.height);
    const uneven = unevenPixels(frame, shown);
    if (!devicePixels || !wholeSize || uneven) {
      console.log(
        `${label}: shown ${shown.width} x ${shown.height} at ${JSON.stringify(
          shown.box,
        )}, ${uneven} uneven pixels`,
      );
      ok = false;
    }
  }
  return ok;
}

// The save control downloads the picture key's picture: a PNG at 4:3 and the display's whole
// scale, named by the time.
async function savesPicture(browser, url, errors) {
  const page = await openPage(browser, `${url}?display=ega`, errors, {width: 1280, height: 996});
  const folder = fs.mkdtempSync(path.join(work, "downloads-"));
  const cdp = await page.createCDPSession();
  await cdp.send("Browser.setDownloadBehavior", {behavior: "allow", downloadPath: folder});
  await press(page, "Space");
  await waitForKeyWait(page);
  await pressControl(page, "Save the picture");
  let files = [];
  for (let tries = 0; tries < 600 && !files.some((f) => f.endsWith(".png")); ++tries) {
    await pause(50);
    files = fs.readdirSync(folder);
  }
  await page.close();
  const name = files.find((f) => f.endsWith(".png")) ?? "";
  const png = name ? fs.readFileSync(path.join(folder, name)) : Buffer.alloc(24);
  const [width, height] = [png.readUInt32BE(16), png.readUInt32BE(20)];
  const ok = /^zodivoro-\d{8}-\d{6}\.png$/.test(name) && width === 1280 && height === 960;
  if (!ok) console.log(`saved ${JSON.stringify(files)}, ${width} x ${height}`);
  return ok;
}

// The page can be installed (what works offline is site_test.mjs's).
async function installable(browser, url, errors) {
  const page = await openPage(browser, url, errors);
  await page.evaluate(() => navigator.serviceWorker.ready);
  const cdp = await page.createCDPSession();
  const {installabilityErrors} = await cdp.send("Page.getInstallabilityErrors");
  await page.close();
  if (installabilityErrors.length) {
    console.log(`not installable: ${JSON.stringify(installabilityErrors)}`);
  }
  return !installabilityErrors.length;
}

// The year of the picture on screen, from the address the page writes after each drawing.
const drawnYear = (page) =>
  page.evaluate(() => Number(new URLSearchParams(location.search).get("date").split("/")[2]));

const pause = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// Automatic steps a year at a time: they stop where they are while the page is hidden and go on
// when it is shown.
async function hiddenPageHoldsSteps(browser, url, errors) {
  const page = await openPage(browser, `${url}?display=ega&step-ms=100`, errors);
  await startYearSteps(page);
  // The years go on, until the page is hidden; the step under way then ends, and no other.
  const passes = (year) =>
    resolves(
      page.waitForFunction(
        (y) => Number(new URLSearchParams(location.search).get("date")?.split("/")[2]) > y,
        {timeout: 20000, polling: 20},
        year,
      ),
    );
  await passes(-Infinity); // the first picture of the steps
  const running = [await drawnYear(page)];
  running.push((await passes(running[0])) ? await drawnYear(page) : running[0]);
  await setHidden(page, true);
  let hidden = [NaN, await drawnYear(page)];
  for (let tries = 0; tries < 40 && hidden[0] !== hidden[1]; ++tries) {
    await pause(500);
    hidden = [hidden[1], await drawnYear(page)];
  }
  await pause(1500);
  hidden.push(await drawnYear(page));
  hidden.shift();
  await setHidden(page, false);
  const shown = (await passes(hidden[1])) ? await drawnYear(page) : hidden[1];
  await press(page, "Space");
  await page.close();
  const ok = running[1] > running[0] && hidden[1] === hidden[0] && shown > hidden[1];
  if (!ok) console.log(`years running ${running}, hidden ${hidden}, shown again ${shown}`);
  return ok;
}

// A number that cannot be read rings the bell: one tone through Web Audio; none while the
// toolbar's sound is off, one again when it is on.
async function bellSounds(browser, url, errors) {
  const page = await openPage(browser, url, errors, undefined, countTones);
  for (const key of ["2", "Space"]) await press(page, key);
  await waitForKeyWait(page);
  const tones = [];
  const tab = async () => {
    await press(page, "Tab"); // the field that rang stays active: Tab rings again
    await waitForKeyWait(page);
    tones.push(await page.evaluate(() => window.tones));
  };
  for (const key of ["5", "-", "2"]) await press(page, key);
  await tab();
  await pressControl(page, "Sound");
  await tab();
  await pressControl(page, "Sound");
  await tab();
  await page.close();
  if (tones.join() === "1,1,2") return true;
  console.log(`the bell gave ${tones} tones for an unreadable number, silenced, sounding again`);
  return false;
}

// The toolbar's full screen: the browser's, or the page's own where the browser has none; the
// same button leaves it.
async function fullScreenToggles(browser, url, errors) {
  const page = await openPage(browser, url, errors);
  await pressControl(page, "Full screen");
  const entered = await resolves(
    page.waitForFunction(
      () => !!document.fullscreenElement || document.body.classList.contains("css-full-screen"),
      {timeout: 5000},
    ),
  );
  await pressControl(page, "Full screen");
  const left = await resolves(
    page.waitForFunction(
      () => !document.fullscreenElement && !document.body.classList.contains("css-full-screen"),
      {timeout: 5000},
    ),
  );
  await page.close();
  if (!entered || !left) console.log(`full screen entered ${entered}, left ${left}`);
  return entered && left;
}

// End, a key, the closing screen's key: the page says the program has ended, and its button,
// which has the focus, brings back the title screen at Enter.
async function endedPageStartsAgain(browser, url, errors) {
  const page = await openPage(browser, url, errors);
  await endProgram(page);
  const text = await page.$eval("#ended", (e) => e.innerText);
  const canvasHidden = await page.$eval("#screen", (e) => e.hidden);
  await Promise.all([page.waitForNavigation(), press(page, "Enter")]);
  const again = await compareSnap(page, "typed_date", "title");
  await page.close();
  const ok = /Zodivoro has ended\./.test(text) && /Start again/.test(text) && canvasHidden;
  if (!ok) console.log(`ended page shows: ${JSON.stringify(text)}, canvas hidden ${canvasHidden}`);
  return ok && again;
}

// Opened as a file, chromium refuses the page its module: the page says so instead of staying
// black.
async function fileRefusalSaysSo(browser) {
  const page = await browser.newPage();
  await page.goto(pathToFileURL(path.join(webFolder, "index.html")).href);
  const shown = await resolves(page.waitForSelector("#failed:not([hidden])", {timeout: 10000}));
  await page.close();
  if (!shown) console.log("a page opened as a file showed no message when its module was refused");
  return shown;
}

async function main() {
  if (!fs.existsSync(path.join(webFolder, "index.html"))) {
    console.log(`${webFolder} has no page: make web builds it`);
    process.exit(1);
  }
  fs.rmSync(work, {recursive: true, force: true});
  execFileSync(webScreens, [casesFile, nativeFolder], {stdio: "inherit"});
  const server = await servePage(webFolder);
  const browser = await launch();
  const errors = [];
  let passed = true;
  try {
    const sessions = readSessions(casesFile);
    for (const session of sessions.filter(({name}) => name !== kTouchSession)) {
      const same = await runSession(browser, server.url, session, errors);
      console.log(`${session.name}: ${same ? "identical" : "DIFFERENT"}`);
      passed &&= same;
    }
    const tour = sessions.find(({name}) => name === kTouchSession);
    for (const [label, viewport] of [
      ["phone", kIphone],
      ["tablet", kTablet],
    ]) {
      passed = (await touchTour(browser, server.url, tour, errors, label, viewport)) && passed;
    }
    passed = (await keyBarFits(browser, server.url, errors)) && passed;
    const link = sessions.find(({name}) => name === "link");
    passed = (await linkRoundTrip(browser, server.url, link, errors)) && passed;
    passed = (await badLinksSaySo(browser, server.url)) && passed;
    passed = (await evenPixels(browser, server.url, errors)) && passed;
    passed = (await hiddenPageHoldsSteps(browser, server.url, errors)) && passed;
    passed = (await keysKeptFromBrowser(browser, server.url, errors)) && passed;
    passed = (await screenLetterboxed(browser, server.url, errors)) && passed;
    passed = (await fileRefusalSaysSo(browser)) && passed;
    passed = (await bellSounds(browser, server.url, errors)) && passed;
    passed = (await fullScreenToggles(browser, server.url, errors)) && passed;
    passed = (await endedPageStartsAgain(browser, server.url, errors)) && passed;
    passed = (await savesPicture(browser, server.url, errors)) && passed;
    passed = (await installable(browser, server.url, errors)) && passed;
  } finally {
    await browser.close();
    await server.close();
  }
  for (const error of errors) console.log(`page error: ${error}`);
  if (!passed || errors.length) process.exit(1);
  console.log("browser test passed");
}

await main();
