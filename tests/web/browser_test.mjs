// The web build in a real browser: types (and taps) the sessions of cases.txt into the page in
// headless chromium and compares the canvas at every snap with the screen of the native program
// for the same input; then checks the screen's place in the page, that the program's keys are kept from
// the browser, that the bell sounds, that the ended page starts the program again and that a
// refused module is reported.
// Usage: node browser_test.mjs <build-web> <web_screens> <cases.txt> <work folder>
import {execFileSync} from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import {pathToFileURL} from 'node:url';

import {launch, press, readCanvas, readSessions, servePage, typeLine, waitForKeyWait} from './page.mjs';

const kListedDifferences = 10;  // printed per screen; the file lists every one
const [webFolder, webScreens, casesFile, work] = process.argv.slice(2);
const nativeFolder = path.join(work, 'native');

function readPpm(file) {
  const data = fs.readFileSync(file);
  const [magic, width, height, depth] = data.toString('latin1', 0, 32).split(/\s+/);
  if (magic !== 'P6' || depth !== '255') throw new Error(`${file}: not a binary PPM`);
  const header = [magic, width, height, depth].join(' ').length + 1;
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
  const hex = (bytes) => Buffer.from(bytes).toString('hex');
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

async function compareSnap(page, session, snap) {
  await waitForKeyWait(page);
  const name = `${session}-${snap}`;
  const canvas = await readCanvas(page);
  const found = differences(readPpm(path.join(nativeFolder, `${name}.ppm`)), canvas);
  if (found.length === 0) return true;
  writePpm(path.join(work, `${name}.page.ppm`), canvas);
  const list = path.join(work, `${name}.differences.txt`);
  fs.writeFileSync(list, `x y native page\n${found.join('\n')}\n`);
  console.log(`${name}: ${found.length} pixels differ (all in ${list})`);
  for (const line of found.slice(0, kListedDifferences)) console.log(`  ${line}`);
  return false;
}

async function openPage(browser, url, errors, hasTouch = false) {
  const page = await browser.newPage();
  await page.setViewport({width: 1024, height: 800, hasTouch});
  page.on(
      'pageerror', (error) => errors.push(String(error)) && console.log(`page error: ${error}`));
  page.on('console', (message) => message.type() === 'error' && errors.push(message.text()));
  await page.goto(url);
  await waitForKeyWait(page);  // keys typed before the program runs would not reach it
  return page;
}

async function runSession(browser, url, session, errors) {
  const taps = session.lines.some((line) => line.verb === 'tap');
  const page = await openPage(browser, url, errors, taps);
  let same = true;
  for (const line of session.lines) {
    if (line.verb === 'snap')
      same = (await compareSnap(page, session.name, line.words[0])) && same;
    else
      await typeLine(page, line);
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
    window.addEventListener('keydown', (e) => window.seenKeys.push([e.key, e.defaultPrevented]));
  });
  const keys =
      ['3', 'Space', 'Tab', 'Shift+Tab', 'F1', 'F5', 'F11', 'ArrowDown', 'Backspace', 'End'];
  for (const key of keys) await press(page, key);
  const seen = await page.evaluate(() => window.seenKeys);
  await page.close();
  const free = seen.filter(([key, prevented]) => !prevented && key !== 'Shift').map(([k]) => k);
  if (free.join(' ') === 'F11') return true;
  console.log(`keys left to the browser: ${free.join(' ')} (expected F11 alone)`);
  return false;
}

// The screen fills the page at 4:3 in wide and in tall pages, centred, with crisp pixels.
async function screenLetterboxed(browser, url, errors) {
  const page = await openPage(browser, url, errors);
  let ok = true;
  for (const [width, height] of [[1000, 500], [500, 900]]) {
    await page.setViewport({width, height});
    const box = await page.$eval('#screen', (canvas) => {
      const {left, top, width, height} = canvas.getBoundingClientRect();
      return {left, top, width, height, rendering: getComputedStyle(canvas).imageRendering};
    });
    const fits = box.left >= 0 && box.top >= 0 && box.left + box.width <= width + 0.5 &&
        box.top + box.height <= height;
    const centred = Math.abs(box.left + box.width / 2 - width / 2) <= 1;
    const fills = Math.abs(box.width - width) <= 1 || box.top <= 1;
    const aspect = Math.abs(box.width * 3 - box.height * 4) <= 4;
    if (!(fits && centred && fills && aspect && box.rendering === 'pixelated')) {
      console.log(`page ${width} x ${height}: screen at ${JSON.stringify(box)}`);
      ok = false;
    }
  }
  await page.close();
  return ok;
}

// A number that cannot be read rings the bell: one tone through Web Audio.
async function bellSounds(browser, url, errors) {
  const page = await browser.newPage();
  page.on('pageerror', (error) => errors.push(String(error)));
  await page.evaluateOnNewDocument(() => {
    window.tones = 0;
    const create = AudioContext.prototype.createOscillator;
    AudioContext.prototype.createOscillator = function() {
      ++window.tones;
      return create.call(this);
    };
  });
  await page.goto(url);
  await waitForKeyWait(page);
  for (const key of ['2', 'Space']) await press(page, key);
  await waitForKeyWait(page);
  for (const key of ['5', '-', '2', 'Tab']) await press(page, key);
  await waitForKeyWait(page);
  const tones = await page.evaluate(() => window.tones);
  await page.close();
  if (tones !== 1) console.log(`the bell gave ${tones} tones for one unreadable number`);
  return tones === 1;
}

// End, a key, the closing screen's key: the page says the program has ended, and its button,
// which has the focus, brings back the title screen at Enter.
async function endedPageStartsAgain(browser, url, errors) {
  const page = await openPage(browser, url, errors);
  for (const key of ['2', 'Space', 'End', 'Space', 'Space']) await press(page, key);
  await page.waitForSelector('#ended:not([hidden])', {timeout: 10000});
  const text = await page.$eval('#ended', (e) => e.innerText);
  const canvasHidden = await page.$eval('#screen', (e) => e.hidden);
  await Promise.all([page.waitForNavigation(), press(page, 'Enter')]);
  const again = await compareSnap(page, 'typed_date', 'title');
  await page.close();
  const ok = /Zodivoro has ended\./.test(text) && /Start again/.test(text) && canvasHidden;
  if (!ok) console.log(`ended page shows: ${JSON.stringify(text)}, canvas hidden ${canvasHidden}`);
  return ok && again;
}

// Opened as a file, chromium refuses the page its module: the page says so instead of staying
// black.
async function fileRefusalSaysSo(browser) {
  const page = await browser.newPage();
  await page.goto(pathToFileURL(path.join(webFolder, 'index.html')).href);
  const shown = await page.waitForSelector('#failed:not([hidden])', {timeout: 10000})
                    .then(() => true, () => false);
  await page.close();
  if (!shown) console.log('a page opened as a file showed no message when its module was refused');
  return shown;
}

async function main() {
  if (!fs.existsSync(path.join(webFolder, 'index.html'))) {
    console.log(`${webFolder} has no page: make web builds it`);
    process.exit(1);
  }
  fs.rmSync(work, {recursive: true, force: true});
  execFileSync(webScreens, [casesFile, nativeFolder], {stdio: 'inherit'});
  const server = await servePage(webFolder);
  const browser = await launch();
  const errors = [];
  let passed = true;
  try {
    for (const session of readSessions(casesFile)) {
      const same = await runSession(browser, server.url, session, errors);
      console.log(`${session.name}: ${same ? 'identical' : 'DIFFERENT'}`);
      passed &&= same;
    }
    passed = (await keysKeptFromBrowser(browser, server.url, errors)) && passed;
    passed = (await screenLetterboxed(browser, server.url, errors)) && passed;
    passed = (await fileRefusalSaysSo(browser)) && passed;
    passed = (await bellSounds(browser, server.url, errors)) && passed;
    passed = (await endedPageStartsAgain(browser, server.url, errors)) && passed;
  } finally {
    await browser.close();
    await server.close();
  }
  for (const error of errors) console.log(`page error: ${error}`);
  if (!passed || errors.length) process.exit(1);
  console.log('browser test passed');
}

await main();
