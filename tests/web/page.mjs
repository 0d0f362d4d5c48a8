// What the browser test and the browser benchmark share: a static server for the web build,
// Debian's chromium started headless through puppeteer-core, the sessions of cases.txt typed
// into the page, and the canvas read back.
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import puppeteer from "puppeteer-core";

export {PredefinedNetworkConditions} from "puppeteer-core"; // for the benchmark's slow link

import {chromiumArgs, kChromium} from "../../tools/chromium.mjs";
import {serve} from "../../tools/static_server.mjs";

const kSubPath = "/zodivoro/"; // served below the root, as on a real site
const kDoubleTapMs = 600; // longer than the page's double-tap interval
const kListedDifferences = 10; // printed per screen; the file lists every one

// The devices the phone tests are held as: touch screens at their CSS size and pixel ratio.
export const kIphone = {
  width: 390,
  height: 844,
  deviceScaleFactor: 3,
  isMobile: true,
  hasTouch: true,
};
export const kPixel = {
  width: 412,
  height: 915,
  deviceScaleFactor: 2.625,
  isMobile: true,
  hasTouch: true,
};
export const kSmallPhone = {
  width: 360,
  height: 640,
  deviceScaleFactor: 2,
  isMobile: true,
  hasTouch: true,
};
export const kIpad = {
  width: 820,
  height: 1180,
  deviceScaleFactor: 2,
  isMobile: true,
  hasTouch: true,
};
export const turned = ({width, height, ...rest}) => ({width: height, height: width, ...rest});

// The web build in folder, served at http://127.0.0.1:<free port>/zodivoro/.
export function servePage(folder) {
  return serve(folder, {prefix: kSubPath});
}

// Headless chromium with a new empty profile, offline apart from the local server.
export async function launch() {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), "zodivoro-chromium-"));
  const args = ["--headless", ...chromiumArgs(profile)];
  const browser = await puppeteer.launch({executablePath: kChromium, headless: true, args});
  const close = browser.close.bind(browser);
  browser.close = async () => {
    await close();
    fs.rmSync(profile, {recursive: true, force: true});
  };
  return browser;
}

// The sessions: [{name, lines: [{verb, words}]}].
export function readSessions(file) {
  const sessions = [];
  for (const line of fs.readFileSync(file, "utf8").split("\n")) {
    if (line.trim() === "" || line.startsWith("#")) continue;
    const [verb, ...words] = line.trim().split(/\s+/);
    if (verb === "case") sessions.push({name: words[0], lines: []});
    else sessions.at(-1).lines.push({verb, words});
  }
  return sessions;
}

export async function press(page, key) {
  if (key === "Shift+Tab") {
    await page.keyboard.down("Shift");
    await page.keyboard.press("Tab");
    await page.keyboard.up("Shift");
  } else {
    await page.keyboard.press(key);
  }
}

// The page coordinates of the centre of the screen's pixel (x, y).
function screenPoint(page, x, y) {
  return page.$eval(
    "#screen",
    (canvas, x, y) => {
      const box = canvas.getBoundingClientRect();
      const {source: frame, view} = Module.zodivoroPage; // shown scaled, maybe zoomed
      const toCss = box.width / canvas.width;
      return {
        x: box.left + (view.x + ((x + 0.5) * view.width) / frame.width) * toCss,
        y: box.top + (view.y + ((y + 0.5) * view.height) / frame.height) * toCss,
      };
    },
    x,
    y,
  );
}

const lastScreenTapMs = new WeakMap(); // by page: Date.now() after its last tap on the screen

// Resolves once a tap on the screen would not be the second of a double tap: the double-tap
// interval after the page's last one.
async function doubleTapIntervalPassed(page) {
  const restMs = (lastScreenTapMs.get(page) ?? -Infinity) + kDoubleTapMs - Date.now();
  if (restMs > 0) await new Promise((resolve) => setTimeout(resolve, restMs));
}

// A finger's tap on the centre of the screen's pixel (x, y) as the page shows it (maybe
// zoomed), past the double-tap interval so that it counts as a tap of its own, taps times at
// once; the page needs touch (hasTouch) for it.
export async function tapScreen(page, x, y, times = 1) {
  await doubleTapIntervalPassed(page);
  const at = await screenPoint(page, x, y);
  for (let i = 0; i < times; ++i) await page.touchscreen.tap(at.x, at.y);
  lastScreenTapMs.set(page, Date.now());
}

// Two taps of a finger on the screen's pixels first and second ([x, y]; the same by default) as
// quickly as the browser takes them, sent together so that a busy machine does not part them;
// the page needs touch (hasTouch).
export async function doubleTapScreen(page, first, second = first) {
  await doubleTapIntervalPassed(page);
  const points = [];
  for (const [x, y] of [first, second]) points.push([await screenPoint(page, x, y)]);
  const cdp = await page.createCDPSession();
  const touch = (type, touchPoints) => cdp.send("Input.dispatchTouchEvent", {type, touchPoints});
  await Promise.all([
    touch("touchStart", points[0]),
    touch("touchEnd", []),
    touch("touchStart", points[1]),
    touch("touchEnd", []),
  ]);
  lastScreenTapMs.set(page, Date.now());
  await cdp.detach();
}

// Types one line of a session ("snap" and "steps" need nothing typed), each key given to
// pressKey: the keyboard's by default.
export async function typeLine(page, {verb, words}, pressKey = press) {
  if (verb === "keys") for (const key of words) await pressKey(page, key);
  if (verb === "text") for (const c of words.join("")) await pressKey(page, c);
  if (verb === "tap") await tapScreen(page, Number(words[0]), Number(words[1]));
  if (verb === "twice") await tapScreen(page, Number(words[0]), Number(words[1]), 2);
}

// Whether the promise resolves: false where it rejects, as a wait that runs out of time.
export const resolves = (promise) =>
  promise.then(
    () => true,
    () => false,
  );

// Resolves when the program has taken every key and sleeps waiting for the next.
export async function waitForKeyWait(page, timeout = 60000) {
  await page.waitForFunction(() => document.getElementById("screen")?.dataset.waiting === "1", {
    timeout,
    polling: 20,
  });
}

// From the help screen, automatic steps a year at a time: the panel's switch for them on, a
// step of 1 in the years, D.
export async function startYearSteps(page) {
  await press(page, "Space");
  await waitForKeyWait(page);
  for (let field = 0; field < 12; ++field) await press(page, "Tab");
  for (const key of ["Y", "Tab", "Tab", "1", "Space", "Space", "Space", "D"])
    await press(page, key);
}

// Sets the page hidden or shown, as the browser does when its tab is switched.
export const setHidden = (page, hidden) =>
  page.evaluate((h) => {
    Object.defineProperty(document, "hidden", {configurable: true, get: () => h});
    Object.defineProperty(document, "visibilityState", {
      configurable: true,
      get: () => (h ? "hidden" : "visible"),
    });
    document.dispatchEvent(new Event("visibilitychange"));
  }, hidden);

// Counts in window.tones, from the page's start on, the tones its bell sounds through Web Audio.
export async function countTones(page) {
  await page.evaluateOnNewDocument(() => {
    window.tones = 0;
    const create = AudioContext.prototype.createOscillator;
    AudioContext.prototype.createOscillator = function () {
      ++window.tones;
      return create.call(this);
    };
  });
}

// Resolves when the page has put every frame the program presented on the canvas and shown it.
export async function waitForShown(page) {
  await page.waitForFunction(() => document.getElementById("screen")?.dataset.shown === "1", {
    timeout: 20000,
    polling: 20,
  });
}

// The frame the program presented, at its own size (the canvas shows it scaled).
export async function readCanvas(page) {
  const {width, height, base64} = await page.evaluate(() => {
    const {data, width, height} = Module.zodivoroPage.source;
    let text = "";
    const chunk = 0x8000;
    for (let i = 0; i < data.length; i += chunk) {
      text += String.fromCharCode.apply(null, data.subarray(i, i + chunk));
    }
    return {width, height, base64: btoa(text)};
  });
  return {width, height, rgba: Buffer.from(base64, "base64")};
}

// Taps a key of the page's on-screen key bar, once the screen's keys are on it: a character by
// itself (letters by their capital), else by the key names of the sessions. The bar is read once
// the program waits for a key, since a screen of another kind lays it out anew.
export async function tapKey(page, key) {
  const name = key.length === 1 ? key.toUpperCase() : key;
  await waitForKeyWait(page);
  const button = await page.waitForSelector(`#keybar button[data-key="${name}"]`, {timeout: 10000});
  await tapElement(page, button);
}

// A finger's tap on the middle of the element.
export async function tapElement(page, element) {
  const box = await element.boundingBox();
  await page.touchscreen.tap(box.x + box.width / 2, box.y + box.height / 2);
}

// The page's shown control (a button or a link) whose label a visitor sees or hears is label:
// its aria-label, else its text.
export async function control(page, label) {
  const found = await page.waitForFunction(
    (label) => {
      const shown = (e) => e.getClientRects().length > 0;
      return [...document.querySelectorAll("button, a")].find(
        (e) => shown(e) && (e.getAttribute("aria-label") ?? e.textContent.trim()) === label,
      );
    },
    {timeout: 10000, polling: 20},
    label,
  );
  return found.asElement();
}

// Presses the page's control of that label as a visitor does: a click of the mouse, or with
// touch a tap.
export async function pressControl(page, label, {touch = false} = {}) {
  const element = await control(page, label);
  if (touch) await tapElement(page, element);
  else await element.click();
}

// The page loses its network as when the connection goes: the browser is offline and the
// server stops, so that nothing is answered from it any more, not even past the browser's cache.
export async function goOffline(page, server) {
  const stopped = server.close();
  await page.setOfflineMode(true);
  await stopped;
}

// Taps one line of a session: keys on the key bar, places on the screen.
export const tapLine = (page, line) => typeLine(page, line, tapKey);

// What the page's text mirror says the screen shows.
export const said = (page) => page.$eval("#said", (region) => region.textContent);

// Ends the program from its title screen (the help screen, End, a key, the closing screen's
// key), each key given to pressKey, the keyboard's by default; resolves once the page says so.
export async function endProgram(page, pressKey = press) {
  for (const key of ["2", "Space", "End", "Space", "Space"]) await pressKey(page, key);
  await page.waitForSelector("#ended:not([hidden])", {timeout: 10000});
}

// The address query that gives the options of a session's "options" line ('' for none).
export function optionsQuery(session) {
  const line = session.lines.find(({verb}) => verb === "options");
  return line ? "?" + line.words.map((option) => option.slice(2)).join("&") : "";
}

// The code page 437 characters beyond ASCII that the program's screens and texts show, as the
// page should read them: the degree sign, the small square, the solid block, the arrows and
// the Greek letters of the star names.
const kScreenCharacters = {
  0xf8: "\u00b0",
  0xfe: "\u25a0",
  0xdb: "\u2588",
  0x18: "\u2191",
  0x19: "\u2193",
  0x1a: "\u2192",
  0x1b: "\u2190",
  0xe0: "\u03b1",
  0xe1: "\u00df",
  0xe3: "\u03c0",
  0xe5: "\u03c3",
  0xe7: "\u03c4",
  0xe9: "\u0398",
  0xeb: "\u03b4",
  0xee: "\u03b5",
};

// The native program's screen text in the file, as text; a byte this table does not know
// reads as U+FFFD, which no mirror says.
export function nativeText(file) {
  const bytes = fs.readFileSync(file);
  return Array.from(
    bytes,
    (byte) =>
      kScreenCharacters[byte] ??
      (byte === 10 || (byte >= 0x20 && byte < 0x7f) ? String.fromCharCode(byte) : "\ufffd"),
  ).join("");
}

// The first line where the text differs from the one expected, for a failure's message.
export function firstDifference(text, expected) {
  const lines = text.split("\n"),
    wanted = expected.split("\n");
  const at = lines.findIndex((line, i) => line !== wanted[i]);
  const i = at < 0 ? lines.length : at;
  return `line ${i + 1}: ${JSON.stringify(lines[i] ?? "")}, expected ${JSON.stringify(wanted[i] ?? "")}`;
}

function readPpm(file) {
  const data = fs.readFileSync(file);
  const [magic, width, height, depth] = data.toString("latin1", 0, 32).split(/\s+/);
  if (magic !== "P6" || depth !== "255") throw new Error(`${file}: not a binary PPM`);
  const header = [magic, width, height, depth].join(" ").length + 1;
  return {width: Number(width), height: Number(height), rgb: data.subarray(header)};
}

function writePpm(file, {width, height, rgba}) {
  const rgb = Buffer.alloc(width * height * 3);
  for (let i = 0; i < width * height; ++i) rgba.copy(rgb, 3 * i, 4 * i, 4 * i + 3);
  fs.writeFileSync(file, Buffer.concat([Buffer.from(`P6\n${width} ${height}\n255\n`), rgb]));
}

// Every pixel where the two screens differ, as "x y native page" lines.
function differences(native, page) {
  if (native.width !== page.width || native.height !== page.height) {
    return [`size: native ${native.width} x ${native.height}, page ${page.width} x ${page.height}`];
  }
  const hex = (bytes) => Buffer.from(bytes).toString("hex");
  const found = [];
  for (let i = 0; i < native.width * native.height; ++i) {
    const n = native.rgb.subarray(3 * i, 3 * i + 3);
    const p = page.rgba.subarray(4 * i, 4 * i + 3);
    if (n[0] !== p[0] || n[1] !== p[1] || n[2] !== p[2] || page.rgba[4 * i + 3] !== 255) {
      found.push(`${i % native.width} ${Math.floor(i / native.width)} ${hex(n)} ${hex(p)}`);
    }
  }
  return found;
}

// Whether the frame on the page, once the program waits, is the native screen of the snap
// (folders.native/<session>-<snap>.ppm); the page's frame and the differences go into
// folders.work where they differ.
export async function compareScreens(page, folders, session, snap, label = "") {
  await waitForKeyWait(page);
  const name = `${session}-${snap}`;
  const canvas = await readCanvas(page);
  const found = differences(readPpm(path.join(folders.native, `${name}.ppm`)), canvas);
  if (found.length === 0) return true;
  writePpm(path.join(folders.work, `${name}${label}.page.ppm`), canvas);
  const list = path.join(folders.work, `${name}${label}.differences.txt`);
  fs.writeFileSync(list, `x y native page\n${found.join("\n")}\n`);
  console.log(`${name}: ${found.length} pixels differ (all in ${list})`);
  for (const line of found.slice(0, kListedDifferences)) console.log(`  ${line}`);
  return false;
}

// A new page of the browser at the address, once the program waits for its first key; page
// errors and console errors are collected in errors. prepare(page) runs before it loads.
export async function openPage(
  browser,
  url,
  errors,
  viewport = {width: 1024, height: 800},
  prepare = async () => {},
) {
  const page = await browser.newPage();
  await page.setViewport(viewport);
  await prepare(page);
  page.on(
    "pageerror",
    (error) => errors.push(String(error)) && console.log(`page error: ${error}`),
  );
  page.on("console", (message) => message.type() === "error" && errors.push(message.text()));
  await page.goto(url);
  await waitForKeyWait(page); // keys typed before the program runs would not reach it
  return page;
}
