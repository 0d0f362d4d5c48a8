// The picture on a phone held upright: as wide as the phone, zoomed by a pinch (at whole frame
// pixels per device pixel, moved by the fingers) and by Ctrl+wheel, a tap at zoom placing the
// cross where the native program places it for the same frame pixel, and the control that shows
// the whole picture again.
// Usage: node phone_view_test.mjs <site> <web_screens> <cases.txt> <work folder>
import {execFileSync} from "node:child_process";
import assert from "node:assert/strict";
import fs from "node:fs";
import path from "node:path";
import test from "node:test";

import {
  compareScreens,
  kIpad,
  kIphone,
  kPixel,
  kSmallPhone,
  launch,
  openPage,
  press,
  pressControl,
  readCanvas,
  readSessions,
  servePage,
  tapKey,
  tapLine,
  tapScreen,
  turned,
  waitForKeyWait,
  waitForShown,
} from "./page.mjs";

const [site, webScreens, casesFile, work] = process.argv.slice(2);
const kPinch = 2.5;
const kFingersApartCss = 40;
const kPinchSteps = 8;

// Two fingers spread kPinch times around the CSS point (x, y), as the touch screen sends them.
async function pinch(page, x, y) {
  const cdp = await page.createCDPSession();
  const fingers = (apart) => [
    {x: x - apart / 2, y, id: 1},
    {x: x + apart / 2, y, id: 2},
  ];
  const send = (type, touchPoints) => cdp.send("Input.dispatchTouchEvent", {type, touchPoints});
  await send("touchStart", fingers(kFingersApartCss));
  for (let step = 1; step <= kPinchSteps; ++step) {
    await send("touchMove", fingers(kFingersApartCss * (1 + ((kPinch - 1) * step) / kPinchSteps)));
  }
  await send("touchEnd", []);
  await cdp.detach();
}

// The canvas's pixels against the frame: each one the frame pixel under its centre.
const zoomedEvenly = (page) =>
  page.evaluate(() => {
    const {source: frame, view, canvas} = Module.zodivoroPage;
    const {data} = canvas.getContext("2d").getImageData(0, 0, canvas.width, canvas.height);
    let uneven = 0;
    for (let y = 0; y < canvas.height; ++y) {
      const fy = Math.floor(((y + 0.5 - view.y) * frame.height) / view.height);
      for (let x = 0; x < canvas.width; ++x) {
        const fx = Math.floor(((x + 0.5 - view.x) * frame.width) / view.width);
        if (fx < 0 || fy < 0 || fx >= frame.width || fy >= frame.height) continue;
        const at = 4 * (fy * frame.width + fx),
          shown = 4 * (y * canvas.width + x);
        if ([0, 1, 2].some((c) => frame.data[at + c] !== data[shown + c])) ++uneven;
      }
    }
    return uneven;
  });

// A new browser and the site's server, both closed after test t: the browser, the site's address
// and the page errors, which fail the test.
async function start(t) {
  const server = await servePage(site);
  const browser = await launch();
  const errors = [];
  t.after(async () => {
    await browser.close();
    await server.close();
    assert.deepEqual(errors, [], "page errors");
  });
  return {browser, url: server.url, errors};
}

const viewOf = (page) =>
  page.evaluate(() => {
    const {view, display} = Module.zodivoroPage;
    const box = document.getElementById("screen").getBoundingClientRect();
    return {
      view,
      display,
      box: box.toJSON(),
      keys: document.getElementById("keybar").getBoundingClientRect().toJSON(),
      whole: document.getElementById("whole-picture").hidden,
    };
  });

test("upright phone: wide picture, pinch, tap at zoom, the whole picture again", async (t) => {
  const nativeFolder = path.join(work, "native");
  fs.rmSync(work, {recursive: true, force: true});
  execFileSync(webScreens, [casesFile, nativeFolder], {stdio: "inherit"});
  const session = readSessions(casesFile).find(({name}) => name === "tapped_cross");
  const {browser, url, errors} = await start(t);
  const page = await openPage(browser, url, errors, kIphone);
  const lines = session.lines.slice(
    0,
    session.lines.findIndex(({verb}) => verb === "tap"),
  );
  for (const line of lines) await tapLine(page, line);
  await waitForKeyWait(page);
  await waitForShown(page);
  const whole = await viewOf(page);
  assert.ok(whole.box.width >= 0.96 * kIphone.width, `picture ${whole.box.width} CSS px wide`);
  assert.ok(whole.whole, "no whole-picture control before a zoom");

  // The tap's pixel (400, 100) under the pinch's centre.
  const frame = await readCanvas(page);
  const centre = {
    x: whole.box.left + (400.5 * whole.box.width) / frame.width,
    y: whole.box.top + (100.5 * whole.box.height) / frame.height,
  };
  await pinch(page, centre.x, centre.y);
  await waitForShown(page);
  const zoomed = await viewOf(page);
  assert.ok(
    zoomed.view.width >= 2 * zoomed.display.width,
    `zoomed ${zoomed.view.width / zoomed.display.width} times`,
  );
  assert.equal(zoomed.view.width % frame.width, 0, "whole device pixels per frame pixel");
  assert.equal(await zoomedEvenly(page), 0, "pixels that are not their frame pixel");
  assert.ok(!zoomed.whole, "the whole-picture control at zoom");
  assert.ok(zoomed.box.bottom <= zoomed.keys.top + 0.5, "the zoomed picture over the keys");

  await tapScreen(page, 400, 100);
  assert.ok(
    await compareScreens(page, {native: nativeFolder, work}, "tapped_cross", "placed"),
    "the cross at zoom is not where the native program places it",
  );

  await pressControl(page, "Show the whole picture", {touch: true});
  await waitForShown(page);
  assert.deepEqual((await viewOf(page)).view, whole.view, "the whole picture again");
});

test("Ctrl+wheel zooms at the pointer, the wheel then moves the picture", async (t) => {
  const {browser, url, errors} = await start(t);
  const page = await openPage(browser, `${url}?display=vga`, errors, {width: 1000, height: 800});
  await press(page, "Space");
  await waitForKeyWait(page);
  const whole = await viewOf(page);
  await page.mouse.move(whole.box.left + whole.box.width / 2, whole.box.top + whole.box.height / 2);
  await page.keyboard.down("Control");
  for (let notch = 0; notch < 3; ++notch) await page.mouse.wheel({deltaY: -100});
  await page.keyboard.up("Control");
  await waitForShown(page);
  const zoomed = await viewOf(page);
  assert.ok(zoomed.view.width >= 2 * whole.display.width, JSON.stringify(zoomed.view));
  assert.equal(await page.evaluate(() => visualViewport.scale), 1, "the browser zoomed");
  await page.mouse.wheel({deltaY: 100});
  await waitForShown(page);
  const moved = await viewOf(page);
  assert.equal(moved.view.width, zoomed.view.width);
  assert.ok(moved.view.y < zoomed.view.y, `moved from ${zoomed.view.y} to ${moved.view.y}`);
  assert.equal(await zoomedEvenly(page), 0);
});

// The page's column under (or beside) the picture, from top to bottom: no empty band in it
// taller than a key row, on the text screens and on the panel, wherever the key bar lies.
test("the keys take the room the picture leaves", async (t) => {
  const {browser, url, errors} = await start(t);
  const devices = [
    ["iPhone 13", kIphone],
    ["iPhone 13 on its side", turned(kIphone)],
    ["Pixel 7", kPixel],
    ["small phone", kSmallPhone],
    ["tablet upright", kIpad],
  ];
  const bands = (page) =>
    page.evaluate(() => {
      const box = (id) => document.getElementById(id).getBoundingClientRect();
      const [screen, keys, line] = [box("screen"), box("keybar"), box("line")];
      const row = document.querySelector("#keybar button").getBoundingClientRect().height;
      const column = keys.left >= screen.right - 0.5 ? [keys] : [screen, keys];
      let top = 0,
        widest = 0;
      for (const {top: start, bottom} of [...column, {top: line.top, bottom: line.top}]) {
        widest = Math.max(widest, start - top);
        top = bottom;
      }
      return {widest, row};
    });
  for (const [name, device] of devices) {
    const page = await openPage(browser, url, errors, device);
    for (const screen of ["title", "help", "panel"]) {
      const {widest, row} = await bands(page);
      assert.ok(widest <= row, `${name}, ${screen}: an empty band of ${widest} CSS px`);
      if (screen !== "panel") await tapKey(page, "Space");
      await waitForKeyWait(page);
    }
    await page.close();
  }
});
