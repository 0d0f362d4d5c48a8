// Figures of the web page in headless chromium: the time to the first frame, on localhost and
// over a throttled "Fast 3G" link from the local server of `make serve-web` with the CPU slowed
// four times (with the time to the first paint, the loading bar, and the files sent); at
// 800 x 600 and 1920 x 1080 the time of one drawing (the D key until the program waits again,
// and the part of it spent putting the picture on the canvas), also with the CPU slowed four
// times, and the page's CPU while it runs automatic steps; the CPU while it waits for a key and
// in a hidden tab during automatic steps; then the drawing alone in WebAssembly in chromium
// beside the same drawing of the native build, and the goals beside the figures.
// Usage: node bench/web_bench.mjs <build-web>   (after make test, which builds both)
import {execFileSync} from "node:child_process";
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import {fileURLToPath} from "node:url";

import {serve} from "../tools/static_server.mjs";
import {
  launch,
  openPage,
  PredefinedNetworkConditions,
  press,
  servePage,
  setHidden,
  startYearSteps,
  waitForKeyWait,
  waitForShown,
} from "../tests/web/page.mjs";

const kNativeBench = path.join(
  path.dirname(fileURLToPath(import.meta.url)),
  "..",
  "build",
  "bench",
  "draw_sky_bench",
);

const kDrawings = 30;
const kSlowDrawings = 10;
const kSlowdown = 4; // CPU throttling, as on a modest phone
const kIdleMs = 10000;
const kStepsMs = 5000;
const kBrowserSize = {width: 800, height: 600}; // the page's size where a figure names none
const kSizes = [kBrowserSize, {width: 1920, height: 1080}];
const kFirstFrameGoalMs = 2500;

// The goals, each checked against its figure at the end.
const goals = [];
function goal(name, value, unit, limit) {
  goals.push({name, value, unit, limit});
}

// Installed before the page's own scripts: marks the first canvas frame, the keys, the waits
// that follow them, and the time spent in putImageData.
function instrument() {
  const marks = (window.benchMarks = {firstFrame: null, keyDown: [], waiting: [], putMs: []});
  const put = CanvasRenderingContext2D.prototype.putImageData;
  CanvasRenderingContext2D.prototype.putImageData = function (...args) {
    const start = performance.now();
    put.apply(this, args);
    marks.putMs.push(performance.now() - start);
    marks.firstFrame ??= performance.now();
  };
  window.addEventListener("keydown", () => marks.keyDown.push(performance.now()), true);
  new MutationObserver(() => {
    if (document.getElementById("screen").dataset.waiting === "1") {
      marks.waiting.push(performance.now());
    }
  }).observe(document, {subtree: true, attributeFilter: ["data-waiting"]});
}

// The page errors of every page; printed at the end.
const errors = [];

// A new page at the address, instrumented, once the program waits for its first key.
const openInstrumented = (browser, url, viewport = kBrowserSize) =>
  openPage(browser, url, errors, viewport, (page) => page.evaluateOnNewDocument(instrument));

// The page's main-thread task time so far, in s, as a function to call again and again.
async function taskSecondsOf(page) {
  const cdp = await page.createCDPSession();
  await cdp.send("Performance.enable");
  return async () =>
    (await cdp.send("Performance.getMetrics")).metrics.find((m) => m.name === "TaskDuration").value;
}

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

async function firstFrameMs(browser, url) {
  const page = await openInstrumented(browser, url);
  const ms = await page.evaluate(() => window.benchMarks.firstFrame);
  await page.close();
  return ms;
}

// Over a throttled link with the CPU slowed: the first paint (the loading bar), the page's
// arrival and the first frame, in ms after the navigation began.
async function throttledFirstFrame(browser, url) {
  const page = await browser.newPage();
  await page.emulateNetworkConditions(PredefinedNetworkConditions["Fast 3G"]);
  const cdp = await page.createCDPSession();
  await cdp.send("Emulation.setCPUThrottlingRate", {rate: kSlowdown});
  await page.evaluateOnNewDocument(instrument);
  await page.goto(url);
  await waitForKeyWait(page, 120000);
  const marks = await page.evaluate(() => ({
    paint: performance.getEntriesByName("first-paint")[0]?.startTime,
    page: performance.getEntriesByType("navigation")[0].responseEnd,
    frame: window.benchMarks.firstFrame,
  }));
  await page.close();
  return marks;
}

// The page's task time over kIdleMs in a hidden tab while automatic steps run a year a time,
// and the years drawn meanwhile.
async function hiddenStepsCpu(browser, url) {
  const page = await openPage(browser, `${url}?display=ega`, errors, kBrowserSize);
  await startYearSteps(page);
  const year = () => page.evaluate(() => new URLSearchParams(location.search).get("date"));
  const taskSeconds = await taskSecondsOf(page);
  const measure = async () => {
    const [before, from] = [await taskSeconds(), await year()];
    await new Promise((resolve) => setTimeout(resolve, kIdleMs));
    return {cpu: (100 * ((await taskSeconds()) - before) * 1000) / kIdleMs, from, to: await year()};
  };
  const shown = await measure();
  await setHidden(page, true);
  await new Promise((resolve) => setTimeout(resolve, 500)); // the step under way ends
  const hidden = await measure();
  await press(page, "Space");
  await page.close();
  return {shown, hidden};
}

// CPU time of chromium's renderer processes, and of all its processes, over ms: the growth of
// each process that lived throughout (one that ended meanwhile would take its whole life away).
async function cpuMsOver(browser, ms) {
  const cdp = await browser.target().createCDPSession();
  const processes = async () => (await cdp.send("SystemInfo.getProcessInfo")).processInfo;
  const before = new Map((await processes()).map((p) => [p.id, p.cpuTime]));
  await new Promise((resolve) => setTimeout(resolve, ms));
  const after = (await processes()).filter((p) => before.has(p.id));
  await cdp.detach();
  const grown = (list) => 1000 * list.reduce((total, p) => total + p.cpuTime - before.get(p.id), 0);
  return {renderer: grown(after.filter((p) => p.type === "renderer")), all: grown(after)};
}

async function rendererCpuMs(browser) {
  return (await cpuMsOver(browser, kIdleMs)).renderer;
}

// Automatic steps on the two-page display with every step 0: the same picture drawn and shown
// again and again; the pictures shown per second and the CPU they cost.
async function automaticSteps(browser, url, viewport) {
  const page = await openInstrumented(browser, url, viewport);
  for (const key of ["1", "Space"]) await press(page, key);
  await waitForKeyWait(page);
  for (let i = 0; i < 12; ++i) await press(page, "Tab");
  for (const key of ["y", "d"]) await press(page, key);
  await new Promise((resolve) => setTimeout(resolve, 1000));
  const shown = async () => page.evaluate(() => window.benchMarks.putMs.length);
  const taskSeconds = await taskSecondsOf(page);
  const cdp = await page.createCDPSession();
  await cdp.send("Profiler.enable");
  const before = await shown();
  const tasksBefore = await taskSeconds();
  const cpu = await cpuMsOver(browser, kStepsMs);
  const mainMs = 1000 * ((await taskSeconds()) - tasksBefore);
  const pictures = (await shown()) - before;
  // Then sampled, apart from the measurement, which the profiler would slow.
  const profiledBefore = await shown();
  await cdp.send("Profiler.start");
  await new Promise((resolve) => setTimeout(resolve, kStepsMs));
  const {profile} = await cdp.send("Profiler.stop");
  const profiled = (await shown()) - profiledBefore;
  await press(page, "x");
  await waitForKeyWait(page);
  await page.close();
  return {
    perSecond: (1000 * pictures) / kStepsMs,
    cpu,
    pictures,
    mainMs,
    parts: profileParts(profile),
    profiled,
  };
}

// The main thread's sampled time by part: the program's WebAssembly (drawing, the frame and its
// colour conversion), putting the picture on the canvas, the rest of the page's script, and the
// engine's own work.
function profileParts(profile) {
  const parts = {};
  const byId = new Map(profile.nodes.map((node) => [node.id, node]));
  const partOf = ({functionName, url}) => {
    if (functionName.startsWith("wasm-function") || url.endsWith(".wasm")) return "WebAssembly";
    if (functionName === "putImageData" || functionName === "WebDraw") return "canvas";
    if (functionName === "(idle)") return null;
    if (functionName.startsWith("(")) return `engine ${functionName}`;
    return "script";
  };
  profile.samples.forEach((id, i) => {
    const part = partOf(byId.get(id).callFrame);
    if (part !== null) parts[part] = (parts[part] ?? 0) + profile.timeDeltas[i] / 1000;
  });
  return parts;
}

// One drawing at the page's size, D to the key wait, kDrawings times and then kSlowDrawings
// times with the CPU slowed, each D once the picture before is shown (as a visitor would press
// it); with the time of each putImageData.
async function drawings(browser, url, viewport) {
  const page = await openInstrumented(browser, url, viewport);
  for (const key of ["2", "Space"]) await press(page, key);
  await waitForKeyWait(page);
  const timed = async (count) => {
    await page.evaluate(() =>
      Object.assign(window.benchMarks, {keyDown: [], waiting: [], putMs: []}),
    );
    for (let i = 0; i < count; ++i) {
      await press(page, "D");
      await waitForKeyWait(page);
      await waitForShown(page);
    }
    const {keyDown, waiting, putMs} = await page.evaluate(() => window.benchMarks);
    return {drawMs: keyDown.map((t, i) => waiting[i] - t), putMs};
  };
  const fast = await timed(kDrawings);
  const cdp = await page.createCDPSession();
  await cdp.send("Emulation.setCPUThrottlingRate", {rate: kSlowdown});
  const slow = await timed(kSlowDrawings);
  await page.close();
  return {fast, slow};
}

// The page's own tasks and its renderers' CPU over kIdleMs while it waits for a key.
async function idleCpu(browser, url) {
  const page = await openPage(browser, url, errors, kBrowserSize);
  for (const key of ["2", "Space"]) await press(page, key);
  await waitForKeyWait(page);
  const taskSeconds = await taskSecondsOf(page);
  const before = await taskSeconds();
  const rendererMs = await rendererCpuMs(browser);
  const taskMs = 1000 * ((await taskSeconds()) - before);
  await page.close();
  return {taskMs, rendererMs};
}

function printDrawings(label, {fast, slow}) {
  console.log(
    `one drawing at ${label}, D to the next key wait: median ${median(fast.drawMs).toFixed(
      2,
    )} ms, min ${Math.min(...fast.drawMs).toFixed(2)} ms over ${
      kDrawings
    }; of which putImageData: median ${median(fast.putMs).toFixed(2)} ms`,
  );
  console.log(
    `  with the CPU slowed ${kSlowdown} times: median ${median(slow.drawMs).toFixed(
      2,
    )} ms, min ${Math.min(...slow.drawMs).toFixed(2)} ms over ${kSlowDrawings}`,
  );
  goal(
    `page at ${label}: one drawing, D to the key wait, CPU slowed ${kSlowdown} times`,
    median(slow.drawMs),
    "ms",
    20,
  );
}

function printSteps(label, steps) {
  const stepPercent = (100 * steps.cpu.renderer) / kStepsMs;
  console.log(
    `automatic steps at ${label} (640 x 350, two pages): ${steps.perSecond.toFixed(
      1,
    )} pictures/s; renderer ${stepPercent.toFixed(1)} % of a core (${(
      steps.cpu.renderer / steps.pictures
    ).toFixed(2)} ms a picture), all of chromium ${((100 * steps.cpu.all) / kStepsMs).toFixed(
      1,
    )} % (${(steps.cpu.all / steps.pictures).toFixed(2)} ms a picture)`,
  );
  goal(`page at ${label}: automatic steps, renderer CPU`, stepPercent, "% of a core", 15);
  console.log(
    `  main thread tasks ${(steps.mainMs / steps.pictures).toFixed(
      2,
    )} ms a picture; sampled apart:`,
  );
  for (const [part, ms] of Object.entries(steps.parts).sort((a, b) => b[1] - a[1])) {
    console.log(`    ${part}: ${(ms / steps.profiled).toFixed(3)} ms a picture`);
  }
}

// The drawing alone in WebAssembly, in a page of chromium: its printed line.
let wasmLine = "";
async function drawingInChromium(browser, webFolder) {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), "zodivoro-draw-sky-"));
  fs.copyFileSync(path.join(webFolder, "draw_sky_wasm_bench.js"), path.join(folder, "bench.js"));
  fs.writeFileSync(
    path.join(folder, "index.html"),
    '<!doctype html><script src="bench.js"></script>',
  );
  const server = await serve(folder);
  const page = await browser.newPage();
  try {
    const printed = new Promise((resolve) =>
      page.on("console", (message) => {
        if (/^DrawSky in WebAssembly/.test(message.text())) resolve(message.text());
      }),
    );
    await page.goto(server.url);
    wasmLine = await printed;
    console.log(`${wasmLine}, in chromium`);
  } finally {
    await page.close();
    await server.close();
    fs.rmSync(folder, {recursive: true, force: true});
  }
}

async function main() {
  const site = path.join(process.argv[2], "site");
  const server = await servePage(site);
  const fresh = await serve(site); // another origin: nothing of the visits above is kept
  const browser = await launch();
  try {
    const firstFrames = [];
    for (let i = 0; i < 5; ++i) firstFrames.push(await firstFrameMs(browser, server.url));
    console.log(
      `first frame after navigation: median ${median(firstFrames).toFixed(1)} ms ` +
        `(${firstFrames.map((t) => t.toFixed(0)).join(", ")})`,
    );
    const throttled = await throttledFirstFrame(browser, fresh.url);
    const twice = [...fresh.sent].filter(([, count]) => count > 1).map(([file]) => file);
    const sentOnce = twice.length ? `${twice.join(" ")} more than once` : "each once";
    console.log(
      `Fast 3G, CPU slowed ${kSlowdown} times, make serve-web's server: loading bar painted ` +
        `at ${throttled.paint?.toFixed(0)} ms (${(throttled.paint - throttled.page).toFixed(0)} ms ` +
        `after the page arrived), first frame at ${throttled.frame.toFixed(0)} ms; ${
          fresh.sent.size
        } files sent, ${sentOnce}`,
    );
    goal(
      `page: first frame over Fast 3G, CPU slowed ${kSlowdown} times`,
      throttled.frame,
      "ms",
      kFirstFrameGoalMs,
    );
    const hiddenSteps = await hiddenStepsCpu(browser, server.url);
    for (const [state, {cpu, from, to}] of Object.entries(hiddenSteps)) {
      console.log(
        `automatic steps, tab ${state}: ${cpu.toFixed(2)} % CPU over ${kIdleMs} ms, ` +
          `date ${from} to ${to}`,
      );
    }
    for (const viewport of kSizes) {
      const label = `${viewport.width} x ${viewport.height}`;
      printDrawings(label, await drawings(browser, server.url, viewport));
      printSteps(label, await automaticSteps(browser, server.url, viewport));
    }
    const idle = await idleCpu(browser, server.url);
    await browser.newPage(); // an empty page, for what the renderers cost without the program
    await new Promise((resolve) => setTimeout(resolve, kIdleMs));
    const blankRendererMs = await rendererCpuMs(browser);
    console.log(
      `idle while waiting for a key: ${idle.taskMs.toFixed(1)} ms of tasks in ${kIdleMs} ms (${(
        (100 * idle.taskMs) /
        kIdleMs
      ).toFixed(2)} % CPU); renderer processes ${idle.rendererMs.toFixed(
        0,
      )} ms of CPU, ${blankRendererMs.toFixed(0)} ms with an ` + `empty page`,
    );
    await drawingInChromium(browser, process.argv[2]);
  } finally {
    await browser.close();
    await server.close();
    await fresh.close();
  }
}

// The same drawing native, beside the one in chromium, both in double.
function drawingNative() {
  if (!fs.existsSync(kNativeBench)) return;
  // Five runs of the native benchmark; the fastest of each side is compared, as the least
  // disturbed by other work on the machine.
  const report = JSON.parse(
    execFileSync(kNativeBench, [
      "--benchmark_filter=BM_DrawSkyOnePage",
      "--benchmark_format=json",
      "--benchmark_repetitions=5",
    ]).toString(),
  );
  const runs = report.benchmarks.filter((run) => run.run_type === "iteration");
  const nativeMs = runs.map((run) => run.real_time / 1e6);
  console.log(
    `DrawSky native (${runs[0].run_name}): median ${median(nativeMs).toFixed(3)} ms, ` +
      `min ${Math.min(...nativeMs).toFixed(3)} ms over ${runs.length} runs`,
  );
  const wasmMinMs = Number(wasmLine.match(/min ([0-9.]+) ms/)[1]);
  goal(
    "page: DrawSky, times native DrawSky (fastest of each)",
    wasmMinMs / Math.min(...nativeMs),
    "x",
    1.5,
  );
}

function printGoals() {
  console.log("goals:");
  for (const {name, value, unit, limit} of goals) {
    const verdict = value <= limit ? "met" : "NOT MET";
    console.log(`  ${name}: ${value.toFixed(2)} ${unit} (at most ${limit}) ${verdict}`);
  }
}

await main();
drawingNative();
printGoals();
for (const error of errors) console.log(`page error: ${error}`);
