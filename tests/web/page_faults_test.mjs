// What a visitor sees of the page's own controls: a link with an option that takes no value, the
// key bar's keys by their labels, its remembered choice and its end with the program, a double
// tap, the line of tools beside the keys in the page's own full screen, the copied link, a mute
// chosen while the program loads and a saved picture that a browser downloads late.
// Usage: node page_faults_test.mjs <site>
import {
  countTones,
  doubleTapScreen,
  endProgram,
  launch,
  openPage,
  press,
  pressControl,
  readCanvas,
  resolves,
  said,
  servePage,
  tapKey,
  tapScreen,
  waitForKeyWait,
} from "./page.mjs";

const [webFolder] = process.argv.slice(2);
const kDesktop = {width: 1024, height: 800};
const kTouch = {width: 1024, height: 800, hasTouch: true};

let browser = null;
let server = null;
const errors = [];

// A new page at the site's address with the query, once the program waits for its first key.
const openAt = (query = "", viewport = kDesktop, before) =>
  openPage(browser, server.url + query, errors, viewport, before);

async function typeKeys(page, keys) {
  for (const key of keys) await press(page, key);
  await waitForKeyWait(page);
}

const sameCanvas = (a, b) => a.width === b.width && a.height === b.height && a.rgba.equals(b.rgba);
const optionError = (page) => page.$eval("#option-error", (e) => (e.hidden ? "" : e.innerText));

// '?fisheye' opens on the fish-eye sky, and the address the page writes after the drawing opens
// on the same sky.
async function optionWithoutValueOpens() {
  const first = await openAt("?fisheye&display=vga");
  const shown = await optionError(first);
  await typeKeys(first, ["Space", "D"]);
  const address = new URL(first.url());
  const drawn = await readCanvas(first);
  await first.close();
  const again = await openAt(address.search);
  const shownAgain = await optionError(again); // the address opens on the sky it names
  const same = sameCanvas(drawn, await readCanvas(again));
  await again.close();
  const ok =
    !shown &&
    !shownAgain &&
    address.searchParams.get("fisheye") === "" &&
    !/fisheye=/.test(address.search) &&
    same;
  if (!ok) {
    console.log(
      `?fisheye: error ${JSON.stringify(shown)}, address ${address.search} error ${JSON.stringify(
        shownAgain,
      )}, same sky ${same}`,
    );
  }
  return ok;
}

// Each key of the key bar, tapped by the label a visitor sees, does what its key does.
async function keyBarLabelsDoTheirKeys() {
  let ok = true;
  for (const [label, key] of [
    ["\u21e5 Tab", "Tab"],
    ["\u21e4 Tab", "Shift+Tab"],
    ["D draw", "D"],
  ]) {
    const typed = await openAt("?display=vga", kDesktop);
    await typeKeys(typed, ["Space", "Tab", key]);
    const expected = await readCanvas(typed);
    await typed.close();
    const tapped = await openAt("?display=vga", kTouch);
    await showKeyBar(tapped);
    for (const key of ["Space", "Tab"]) await tapKey(tapped, key);
    await waitForKeyWait(tapped);
    await pressControl(tapped, label, {touch: true});
    await waitForKeyWait(tapped);
    const same = sameCanvas(expected, await readCanvas(tapped));
    await tapped.close();
    if (!same) console.log(`the key bar's "${label}" does not do ${key}`);
    ok &&= same;
  }
  return ok;
}

const keyBarShown = (page) => page.$eval("#keybar", (bar) => !bar.hidden);

// Shows the on-screen keys, whatever an earlier visit chose.
async function showKeyBar(page) {
  if (!(await keyBarShown(page))) await pressControl(page, "On-screen keys");
}

// The on-screen keys chosen on and off from the tools stay so at the next visit.
async function keyBarChoiceRemembered() {
  const page = await openAt();
  const seen = [await keyBarShown(page)];
  for (let i = 0; i < 2; ++i) {
    await pressControl(page, "On-screen keys");
    await page.reload();
    await waitForKeyWait(page);
    seen.push(await keyBarShown(page));
  }
  await page.close();
  if (seen.join() === "false,true,false") return true;
  console.log(`key bar shown at the visits: ${seen} (expected false,true,false)`);
  return false;
}

// Once the program has ended no key bar comes back, not when the page is laid out anew.
async function noKeyBarAfterTheEnd() {
  const page = await openAt("", kTouch);
  await showKeyBar(page);
  await endProgram(page, tapKey);
  await page.setViewport({...kTouch, width: 800});
  await page.evaluate(() => new Promise((resolve) => requestAnimationFrame(resolve)));
  const shown = await keyBarShown(page);
  await page.close();
  if (shown) console.log("the key bar is back after the program ended");
  return !shown;
}

// A quick double tap on the sky walks the cross to its second tap and highlights there, where
// two taps apart in time only walk it, since the second lies two steps beside the cross the
// first placed (a finger's single tap highlights only on the cross or a step from it).
async function doubleTapHighlights() {
  const sky = async () => {
    const page = await openAt("?display=vga&latitude=40", kTouch);
    await showKeyBar(page);
    for (const key of ["Space", "D"]) await tapKey(page, key);
    await waitForKeyWait(page);
    return page;
  };
  const [first, second] = [
    [400, 100],
    [412, 100],
  ]; // 12 pixels: two steps of the cross
  const tapped = await sky();
  const taps = [];
  for (const [x, y] of [first, second, second]) {
    await tapScreen(tapped, x, y);
    await waitForKeyWait(tapped);
    taps.push(await readCanvas(tapped));
  }
  await tapped.close();
  const doubled = await sky();
  await doubleTapScreen(doubled, first, second);
  await waitForKeyWait(doubled);
  const same = sameCanvas(taps[2], await readCanvas(doubled));
  await doubled.close();
  const ok = same && !sameCanvas(taps[1], taps[2]);
  if (!ok) console.log("a double tap on the sky does not highlight where its second tap lies");
  return ok;
}

// In the page's own full screen (a browser without the full screen API) the line of tools lies
// below the on-screen keys, not over them.
async function toolLineBesideKeysInPageFullScreen() {
  const page = await openAt("", kTouch, (page) =>
    page.evaluateOnNewDocument(() => {
      Object.defineProperty(Document.prototype, "fullscreenEnabled", {get: () => false});
    }),
  );
  await showKeyBar(page);
  await pressControl(page, "Full screen", {touch: true});
  await page.waitForSelector("body.css-full-screen");
  const [bar, line] = await page.evaluate(() =>
    ["keybar", "line"].map((id) => document.getElementById(id).getBoundingClientRect().toJSON()),
  );
  await page.close();
  const ok = bar.height > 0 && bar.bottom <= line.top + 0.5;
  if (!ok)
    console.log(`page full screen: key bar ${JSON.stringify(bar)}, line ${JSON.stringify(line)}`);
  return ok;
}

// Copying the link says so and leaves what the screen's text says.
async function copiedLinkKeepsScreenText() {
  await browser
    .defaultBrowserContext()
    .overridePermissions(new URL(server.url).origin, [
      "clipboard-read",
      "clipboard-sanitized-write",
    ]);
  const page = await openAt();
  const before = await said(page);
  await pressControl(page, "Copy the link to this sky");
  const told = await resolves(
    page.waitForFunction(() => document.getElementById("told").textContent === "link copied", {
      timeout: 10000,
    }),
  );
  const after = await said(page);
  const copied = await page.evaluate(() => navigator.clipboard.readText());
  const address = page.url();
  await page.close();
  const ok = told && before !== "" && after === before && copied === address;
  if (!ok) {
    console.log(
      `copy link: told ${told}, screen text ${JSON.stringify(before)} then ${JSON.stringify(
        after,
      )}, copied ${copied}`,
    );
  }
  return ok;
}

// Sound switched off while the program is still loading stays off: an unreadable number then
// rings no bell.
async function muteWhileLoadingKept() {
  let release = null;
  const held = new Promise((resolve) => {
    release = resolve;
  });
  let requested = null;
  const seen = new Promise((resolve) => {
    requested = resolve;
  });
  const page = await browser.newPage();
  page.on("pageerror", (error) => errors.push(String(error)));
  await countTones(page);
  await page.setBypassServiceWorker(true); // the module comes from the network, held there
  await page.setRequestInterception(true);
  page.on("request", (request) => {
    if (!request.url().endsWith(".wasm")) return request.continue();
    requested();
    held.then(() => request.continue());
  });
  await page.goto(server.url);
  await seen;
  await pressControl(page, "Sound");
  const loading = await page.evaluate(() => !Module.zodivoroPage);
  release();
  await waitForKeyWait(page);
  await typeKeys(page, ["2", "Space", "5", "-", "2", "Tab"]);
  const tones = await page.evaluate(() => window.tones);
  const pressed = await page.$eval("#sound", (e) => e.getAttribute("aria-pressed"));
  await page.close();
  if (loading && tones === 0 && pressed === "false") return true;
  console.log(
    `sound switched off while loading (${loading}): ${tones} tones, the control pressed ${pressed}`,
  );
  return false;
}

// A browser that starts the download of a saved picture late still finds the picture.
async function lateDownloadFindsPicture() {
  const page = await openAt("?display=vga", kDesktop, async (page) => {
    await page.setBypassCSP(true); // the page's policy keeps its own fetches to its site
    await page.evaluateOnNewDocument(() => {
      HTMLAnchorElement.prototype.click = function () {
        window.downloadAddress = this.href;
      };
    });
  });
  await typeKeys(page, ["Space"]);
  await pressControl(page, "Save the picture");
  await page.waitForFunction(() => window.downloadAddress, {timeout: 10000});
  const signature = await page.evaluate(() =>
    fetch(window.downloadAddress)
      .then((response) => response.arrayBuffer())
      .then(
        (bytes) => [...new Uint8Array(bytes, 1, 3)].map((c) => String.fromCharCode(c)).join(""),
        (error) => String(error),
      ),
  );
  await page.close();
  if (signature === "PNG") return true;
  console.log(`a late download of the saved picture got ${signature}`);
  return false;
}

async function main() {
  server = await servePage(webFolder);
  browser = await launch();
  let passed = true;
  try {
    for (const check of [
      optionWithoutValueOpens,
      keyBarLabelsDoTheirKeys,
      keyBarChoiceRemembered,
      noKeyBarAfterTheEnd,
      doubleTapHighlights,
      toolLineBesideKeysInPageFullScreen,
      copiedLinkKeepsScreenText,
      muteWhileLoadingKept,
      lateDownloadFindsPicture,
    ]) {
      const ok = await check().catch((error) => console.log(String(error)) ?? false);
      console.log(`${ok ? "ok  " : "FAIL"} ${check.name}`);
      passed &&= ok;
    }
  } finally {
    await browser.close();
    await server.close();
  }
  for (const error of errors) console.log(`page error: ${error}`);
  if (!passed || errors.length) process.exit(1);
  console.log("page faults test passed");
}

await main();
