// What the browser test and the browser benchmark share: a static server for the web build,
// Debian's chromium started headless through puppeteer-core, the sessions of cases.txt typed
// into the page, and the canvas read back.
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import puppeteer from 'puppeteer-core';

export {PredefinedNetworkConditions} from 'puppeteer-core';  // for the benchmark's slow link

import {serve} from '../../tools/static_server.mjs';

const kChromium = '/usr/bin/chromium';
const kSubPath = '/zodivoro/';  // served below the root, as on a real site
const kDoubleTapMs = 600;        // longer than the page's double-tap interval

// The web build in folder, served at http://127.0.0.1:<free port>/zodivoro/.
export function servePage(folder) { return serve(folder, {prefix: kSubPath}); }

// Headless chromium with a new empty profile, offline apart from the local server.
export async function launch() {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'zodivoro-chromium-'));
  const args = [
    '--headless',
    '--disable-gpu',
    '--disable-quic',
    '--no-first-run',
    '--disable-background-networking',
    '--disable-component-update',
    '--disable-sync',
    `--user-data-dir=${profile}`,
  ];
  if (process.getuid?.() === 0) args.push('--no-sandbox');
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
  for (const line of fs.readFileSync(file, 'utf8').split('\n')) {
    if (line.trim() === '' || line.startsWith('#')) continue;
    const [verb, ...words] = line.trim().split(/\s+/);
    if (verb === 'case')
      sessions.push({name: words[0], lines: []});
    else
      sessions.at(-1).lines.push({verb, words});
  }
  return sessions;
}

export async function press(page, key) {
  if (key === 'Shift+Tab') {
    await page.keyboard.down('Shift');
    await page.keyboard.press('Tab');
    await page.keyboard.up('Shift');
  } else {
    await page.keyboard.press(key);
  }
}

// A finger's tap on the centre of the screen's pixel (x, y) as the page shows it (maybe
// zoomed), after the double-tap interval so that it counts as a tap of its own; the page needs touch (hasTouch) for it.
export async function tapScreen(page, x, y) {
  await new Promise((resolve) => setTimeout(resolve, kDoubleTapMs));
  const at = await page.$eval('#screen', (canvas, x, y) => {
    const box = canvas.getBoundingClientRect();
    const {source: frame, view} = Module.zodivoroPage;  // shown scaled, maybe zoomed
    const toCss = box.width / canvas.width;
    return {x: box.left + (view.x + (x + 0.5) * view.width / frame.width) * toCss,
            y: box.top + (view.y + (y + 0.5) * view.height / frame.height) * toCss};
  }, x, y);
  await page.touchscreen.tap(at.x, at.y);
}

// Types one line of a session ("snap" and "steps" need nothing typed), each key given to
// pressKey: the keyboard's by default.
export async function typeLine(page, {verb, words}, pressKey = press) {
  if (verb === 'keys')
    for (const key of words) await pressKey(page, key);
  if (verb === 'text')
    for (const c of words.join('')) await pressKey(page, c);
  if (verb === 'tap') await tapScreen(page, Number(words[0]), Number(words[1]));
}

// Resolves when the program has taken every key and sleeps waiting for the next.
export async function waitForKeyWait(page, timeout = 60000) {
  await page.waitForFunction(
      () => document.getElementById('screen')?.dataset.waiting === '1', {timeout, polling: 20});
}

// Resolves when the page has put every frame the program presented on the canvas and shown it.
export async function waitForShown(page) {
  await page.waitForFunction(
      () => document.getElementById('screen')?.dataset.shown === '1', {timeout: 20000, polling: 20});
}

// The frame the program presented, at its own size (the canvas shows it scaled).
export async function readCanvas(page) {
  const {width, height, base64} = await page.evaluate(() => {
    const {data, width, height} = Module.zodivoroPage.source;
    let text = '';
    const chunk = 0x8000;
    for (let i = 0; i < data.length; i += chunk) {
      text += String.fromCharCode.apply(null, data.subarray(i, i + chunk));
    }
    return {width, height, base64: btoa(text)};
  });
  return {width, height, rgba: Buffer.from(base64, 'base64')};
}

// Taps a key of the page's on-screen key bar, once the screen's keys are on it: a character by
// itself (letters by their capital), else by the key names of the sessions.
export async function tapKey(page, key) {
  const name = key.length === 1 ? key.toUpperCase() : key;
  const button = await page.waitForSelector(`#keybar button[data-key="${name}"]`, {timeout: 10000});
  const box = await button.boundingBox();
  await page.touchscreen.tap(box.x + box.width / 2, box.y + box.height / 2);
}

// Taps one line of a session: keys on the key bar, places on the screen.
export const tapLine = (page, line) => typeLine(page, line, tapKey);

// The address query that gives the options of a session's "options" line ('' for none).
export function optionsQuery(session) {
  const line = session.lines.find(({verb}) => verb === 'options');
  return line ? '?' + line.words.map((option) => option.slice(2)).join('&') : '';
}
