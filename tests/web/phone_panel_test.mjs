// The page in a visitor's hand: taps on the panel's bottom row reach the picture on phones and
// tablets held either way (and taps on the key bar reach the key bar), the panel's form types
// its entries into the program, a written-back link opens on its picture with no key, Orion's
// name and text are four taps away, the screen's text says what the screen shows, the help line
// is never cut, axe finds no serious or critical fault by day or at night, and the night page
// is all red. Every picture is compared with the native program's screen of the same session
// (phone_cases.txt).
// Usage: node phone_panel_test.mjs <site> <web_screens> <phone_cases.txt> <work folder>
import {execFileSync} from "node:child_process";
import fs from "node:fs";
import {createRequire} from "node:module";
import path from "node:path";

import {
  compareScreens,
  firstDifference,
  kIpad,
  kIphone,
  kPixel,
  kSmallPhone,
  launch,
  nativeText,
  openPage,
  optionsQuery,
  pressControl,
  readSessions,
  said,
  servePage,
  tapElement,
  tapKey,
  tapLine,
  tapScreen,
  turned,
  waitForKeyWait,
} from "./page.mjs";

const [webFolder, webScreens, casesFile, work] = process.argv.slice(2);
const folders = {native: path.join(work, "native"), work};
const kDesktop = {width: 1024, height: 800, deviceScaleFactor: 1};
const kEdgeCss = 3; // a key bar key is tapped this far inside its edge nearest the picture
const kNightTintShare = 0.1; // at night green and blue are each at most this share of red

// The frame and the screen's text at a snap, both as the native program's.
async function snapSame(page, session, snap, label) {
  const same = await compareScreens(page, folders, session, snap, label);
  const text = await said(page);
  const expected = nativeText(path.join(folders.native, `${session}-${snap}.txt`));
  if (text === expected) return same;
  console.log(`${session}-${snap}${label}: the page says ${firstDifference(text, expected)}`);
  return false;
}

// A key of the key bar tapped just inside its edge that faces the picture.
async function tapKeyNearPicture(page, key) {
  const box = await page.$eval(`#keybar button[data-key="${key}"]`, (button) => {
    button.scrollIntoView({block: "nearest"}); // a bar with more keys than room scrolls
    const {left, top, right, bottom} = button.getBoundingClientRect();
    const screen = document.getElementById("screen").getBoundingClientRect();
    return {left, top, right, bottom, beside: screen.right <= left + 0.5};
  });
  const x = box.beside ? box.left + kEdgeCss : (box.left + box.right) / 2;
  const y = box.beside ? (box.top + box.bottom) / 2 : box.top + kEdgeCss;
  await page.touchscreen.tap(x, y);
}

// Opens the page, with the form chosen or not, and the program waiting for its first key.
function openPhone(browser, url, viewport, errors, form) {
  return openPage(browser, url, errors, viewport, (page) =>
    page.evaluateOnNewDocument(
      (chosen) => localStorage.setItem("zodivoro-form", chosen ? "1" : "0"),
      form,
    ),
  );
}

// The bottom row's switch and step tapped, each tap on the row's cells, at every size; the keys
// in between tapped on the key bar near the picture, or typed where the form is shown.
async function bottomRowReachesPicture(browser, url, session, errors) {
  const cases = [
    ["phone upright", kIphone, false],
    ["phone upright, form", kIphone, true],
    ["phone on its side", turned(kIphone), false],
    ["Pixel 7", kPixel, false],
    ["small phone", kSmallPhone, false],
    ["small phone on its side", turned(kSmallPhone), false],
    ["tablet upright", kIpad, false],
    ["tablet on its side", turned(kIpad), true],
  ];
  let ok = true;
  for (const [label, viewport, form] of cases) {
    const page = await openPhone(browser, url + optionsQuery(session), viewport, errors, form);
    let same = true;
    for (const {verb, words} of session.lines) {
      if (verb === "snap")
        same = (await snapSame(page, session.name, words[0], ` ${label}`)) && same;
      if (verb === "tap") await tapScreen(page, Number(words[0]), Number(words[1]));
      if (verb !== "keys") continue;
      for (const key of words) {
        if (key === "Space")
          await tapKey(page, key); // on the help screen
        else if (form) await page.keyboard.press(key);
        else await tapKeyNearPicture(page, key);
      }
    }
    await page.close();
    console.log(`${session.name} ${label}: ${same ? "identical" : "DIFFERENT"}`);
    ok &&= same;
  }
  return ok;
}

// Taps that the visitor makes, counted.
function countingTaps(page) {
  const counter = {taps: 0};
  const tap = page.touchscreen.tap.bind(page.touchscreen);
  page.touchscreen.tap = (x, y) => {
    ++counter.taps;
    return tap(x, y);
  };
  return counter;
}

// Types the text into the form's control, over what it shows, after a tap on it; Enter, which
// a phone's keyboard sends as Done, enters it.
async function typeInto(page, selector, text) {
  await tapElement(page, await page.waitForSelector(selector, {visible: true, timeout: 10000}));
  await page.$eval(selector, (input) => input.select());
  await page.keyboard.type(text);
  await page.keyboard.press("Enter");
}

// What the form's controls show: the values of the text and number controls, Y or N for the
// switches.
const formShows = (page) =>
  page.$$eval("#form-controls input", (inputs) =>
    inputs.map((input) => (input.type === "checkbox" ? (input.checked ? "Y" : "N") : input.value)),
  );

// On a phone held upright: the form chosen on the toolbar, latitude -34, the date typed as
// 21/6/2025 and the time as 22:00, Draw; "the sky tonight from latitude -34" is the form, the
// latitude, the time and Draw. Then the address written back opens on the same picture in a
// fresh page, and its form shows the link's values.
async function formTypesIntoProgram(browser, url, session, errors) {
  const page = await openPhone(browser, url + optionsQuery(session), kIphone, errors, false);
  const counter = countingTaps(page);
  await tapKey(page, "Space");
  await waitForKeyWait(page);
  const start = counter.taps;
  await pressControl(page, "The panel as a form", {touch: true});
  await page.waitForSelector("#form-controls input", {visible: true, timeout: 10000});
  await typeInto(page, "#field-0", "-34");
  await typeInto(page, "#field-1", "21/6/2025");
  const dateTaps = 1;
  await typeInto(page, "#field-4", "22:00");
  let same = await snapSame(page, session.name, "filled", " form");
  await pressControl(page, "Draw", {touch: true});
  same = (await snapSame(page, session.name, "drawn", " form")) && same;
  await page.screenshot({path: path.join(work, "phone.png")}); // the README's docs/phone.png
  const taps = counter.taps - start - dateTaps;
  const shown = (await formShows(page)).slice(0, 6).join(" ");
  const address = page.url();
  await page.close();
  const expectedShown = "-34 21/06/2025 22:00 12 180 45";
  const again = await openPhone(browser, address, kIphone, errors, true);
  same = (await snapSame(again, session.name, "drawn", " link")) && same;
  const shownAgain = (await formShows(again)).join(" ");
  await again.close();
  const ok =
    same && taps <= 4 && shown === expectedShown && shownAgain === `${expectedShown} Y Y Y`;
  if (!ok) {
    console.log(
      `form: ${taps} taps for tonight's sky from -34, the form shows ${JSON.stringify(
        shown,
      )}, then from the link ${JSON.stringify(shownAgain)}`,
    );
  }
  return ok;
}

// Orion from a link that draws: its picture with no key, then its name and text in four taps.
async function orionInFourTaps(browser, url, session, errors) {
  const page = await openPhone(browser, url + optionsQuery(session), kIphone, errors, false);
  const counter = countingTaps(page);
  let same = true;
  for (const line of session.lines) {
    if (line.verb === "snap")
      same = (await snapSame(page, session.name, line.words[0], " phone")) && same;
    else await tapLine(page, line);
  }
  const name = await said(page).then((text) => text.split("\n")[0]);
  await page.close();
  const ok = same && counter.taps <= 4 && /Orion/.test(name);
  if (!ok) console.log(`orion: ${counter.taps} taps to ${JSON.stringify(name)}`);
  return ok;
}

// The help line under the picture is whole at every size: nothing of it cut or outside the
// page, the picture not over it, in taps' words on a touch screen and keys' words elsewhere.
async function helpLineWhole(browser, url, errors) {
  let ok = true;
  for (const viewport of [
    kIphone,
    turned(kIphone),
    kSmallPhone,
    kIpad,
    kDesktop,
    {width: 640, height: 480},
  ]) {
    const page = await openPage(browser, `${url}?display=vga&draw`, errors, viewport);
    const seen = await page.evaluate(() => {
      const keys = document.getElementById("keys");
      const line = document.getElementById("line").getBoundingClientRect();
      const screen = document.getElementById("screen").getBoundingClientRect();
      const shown = (selector) => getComputedStyle(keys.querySelector(selector)).display !== "none";
      // Where a whole factor of the picture takes the line's room, the line shows over it.
      const over = document.body.classList.contains("line-yields");
      return {
        cut: keys.scrollWidth > keys.clientWidth + 1 || keys.scrollHeight > keys.clientHeight + 1,
        outside: line.bottom > innerHeight + 0.5 || (!over && line.top < screen.bottom - 0.5),
        touchWords: shown(".touch-help") && !shown(".keyboard-help"),
        keyWords: shown(".keyboard-help") && !shown(".touch-help"),
      };
    });
    await page.close();
    const words = viewport.hasTouch ? seen.touchWords : seen.keyWords;
    if (seen.cut || seen.outside || !words) {
      console.log(`help line at ${viewport.width} x ${viewport.height}: ${JSON.stringify(seen)}`);
      ok = false;
    }
  }
  return ok;
}

// What keeps the night page from being all red, as ["element colour", ...]: every element's
// text, background, border, outline, accent, shadow and tap colour, hidden ones too (the
// loading bar and the error texts wait hidden), must have green and blue each at most
// kNightTintShare of red; and the toolbar's switches that are on must be framed otherwise than
// those that are off, since their text is one red.
function nightFaults(page) {
  return page.evaluate((share) => {
    const faults = new Set();
    for (const element of [document.body, ...document.body.querySelectorAll("*")]) {
      const style = getComputedStyle(element);
      const colours = [
        style.color,
        style.backgroundColor,
        style.borderColor,
        style.outlineColor,
        style.accentColor,
        style.boxShadow,
        style.webkitTapHighlightColor,
      ].join(" ");
      for (const [colour, values] of colours.matchAll(/rgba?\(([^)]*)\)/g)) {
        const [red, green, blue, alpha = 1] = values.split(/[\s,/]+/).map(Number);
        if (alpha > 0 && Math.max(green, blue) > red * share)
          faults.add(`${element.tagName.toLowerCase()}#${element.id} ${colour}`);
      }
    }
    const frames = (pressed) =>
      [...document.querySelectorAll(`#line button[aria-pressed="${pressed}"]`)].map((button) => {
        const {borderColor, boxShadow} = getComputedStyle(button);
        return `${borderColor} ${boxShadow}`;
      });
    const off = frames(false);
    if (frames(true).some((frame) => off.includes(frame))) faults.add("switches on framed as off");
    return [...faults];
  }, kNightTintShare);
}

// axe-core over the page's states: the title with the key bar, the drawn sky with the form and
// with the key bar, the ended page, and the last three at night. No serious or critical
// violation; a main landmark with a heading; at night no colour but red.
async function axeFindsNoSeriousFault(browser, url, errors) {
  const axeSource = fs.readFileSync(createRequire(import.meta.url).resolve("axe-core"), "utf8");
  const end = async (page) => {
    for (const key of ["Space", "End", "Space", "Space"]) await tapKey(page, key);
    await page.waitForSelector("#ended:not([hidden])", {timeout: 10000});
  };
  const states = [
    ["title", "", false, async () => {}],
    ["sky with form", "?display=vga&draw", true, async () => {}],
    ["sky with keys", "?display=vga&draw", false, async () => {}],
    ["ended", "?display=vga", false, end],
    ["sky with form at night", "?display=vga&draw&night", true, async () => {}],
    ["sky with keys at night", "?display=vga&draw&night", false, async () => {}],
    ["ended at night", "?display=vga&night", false, end],
  ];
  let ok = true;
  for (const [label, query, form, reach] of states) {
    const page = await openPhone(browser, url + query, kIphone, errors, form);
    await reach(page);
    await page.evaluate(axeSource);
    const found = await page.evaluate(async () => {
      const {violations} = await window.axe.run(document);
      const landmark = !!document.querySelector("main h1");
      return {
        landmark,
        serious: violations
          .filter((v) => ["serious", "critical"].includes(v.impact))
          .map((v) => `${v.id}: ${v.nodes.map((n) => n.target).join(" ")}`),
      };
    });
    const notRed = query.includes("night") ? await nightFaults(page) : [];
    await page.close();
    if (found.serious.length || !found.landmark) {
      console.log(
        `axe at ${label}: ${found.serious.join("; ") || "no main landmark with a heading"}`,
      );
      ok = false;
    }
    if (notRed.length) {
      console.log(`${label}, not red: ${notRed.join("; ")}`);
      ok = false;
    }
  }
  return ok;
}

async function main() {
  fs.rmSync(work, {recursive: true, force: true});
  execFileSync(webScreens, [casesFile, folders.native], {stdio: "inherit"});
  const server = await servePage(webFolder);
  const browser = await launch();
  const errors = [];
  const sessions = Object.fromEntries(readSessions(casesFile).map((s) => [s.name, s]));
  let passed = true;
  try {
    passed =
      (await bottomRowReachesPicture(browser, server.url, sessions.bottom_row, errors)) && passed;
    passed = (await formTypesIntoProgram(browser, server.url, sessions.form, errors)) && passed;
    passed = (await orionInFourTaps(browser, server.url, sessions.orion, errors)) && passed;
    passed = (await helpLineWhole(browser, server.url, errors)) && passed;
    passed = (await axeFindsNoSeriousFault(browser, server.url, errors)) && passed;
  } finally {
    await browser.close();
    await server.close();
  }
  for (const error of errors) console.log(`page error: ${error}`);
  if (!passed || errors.length) process.exit(1);
  console.log("phone panel test passed");
}

await main();
