// Figures of the web page in headless chromium: the time to the first frame, on localhost and
// over a throttled "Fast 3G" link from a compressing server (with the time to the first paint,
// the loading bar), the time of one drawing (the D key until the program waits again, and the
// part of it spent putting the picture on the canvas), also with the CPU slowed four times, the
// page's CPU while it waits for a key, while it runs automatic steps and in a hidden tab during
// them; then the drawing alone in WebAssembly beside the same drawing of the native build, and
// the goals beside the figures.
// Usage: node bench/web_bench.mjs <build-web>   (after make test, which builds both)
import {execFileSync} from 'node:child_process';
import fs from 'node:fs';
import http from 'node:http';
import path from 'node:path';
import {fileURLToPath} from 'node:url';
import zlib from 'node:zlib';

import {launch, PredefinedNetworkConditions, press, servePage, waitForKeyWait} from '../tests/web/page.mjs';

const kNativeBench = path.join(
    path.dirname(fileURLToPath(import.meta.url)), '..', 'build', 'bench', 'draw_sky_bench');

const kDrawings = 30;
const kSlowDrawings = 10;
const kSlowdown = 4;  // CPU throttling, as on a modest phone
const kIdleMs = 10000;
const kStepsMs = 5000;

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
  CanvasRenderingContext2D.prototype.putImageData = function(...args) {
    const start = performance.now();
    put.apply(this, args);
    marks.putMs.push(performance.now() - start);
    marks.firstFrame ??= performance.now();
  };
  window.addEventListener('keydown', () => marks.keyDown.push(performance.now()), true);
  new MutationObserver(() => {
    if (document.getElementById('screen').dataset.waiting === '1') {
      marks.waiting.push(performance.now());
    }
  }).observe(document, {subtree: true, attributeFilter: ['data-waiting']});
}

// The site served gzip-compressed, as a host would: resolves to {url, close, bytes} where
// bytes counts what was sent.
async function serveCompressed(folder) {
  const types = {'.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm'};
  const sent = {bytes: 0};
  const server = http.createServer((request, response) => {
    const name = new URL(request.url, 'http://localhost').pathname.slice(1) || 'index.html';
    const file = path.join(folder, path.basename(name));
    if (!fs.existsSync(file)) return response.writeHead(404).end();
    const body = zlib.gzipSync(fs.readFileSync(file), {level: 9});
    sent.bytes += body.length;
    response.writeHead(200, {
      'Content-Type': types[path.extname(file)] ?? 'application/octet-stream',
      'Content-Encoding': 'gzip',
    });
    response.end(body);
  });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  return {
    url: `http://127.0.0.1:${server.address().port}/`, sent,
    close: () => new Promise((resolve) => server.close(resolve)),
  };
}

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

async function firstFrameMs(browser, url) {
  const page = await browser.newPage();
  await page.evaluateOnNewDocument(instrument);
  await page.goto(url);
  await waitForKeyWait(page);
  const ms = await page.evaluate(() => window.benchMarks.firstFrame);
  await page.close();
  return ms;
}

// Over a throttled link: the first paint (the loading bar), the page's arrival and the first
// frame, in ms after the navigation began.
async function throttledFirstFrame(browser, url) {
  const page = await browser.newPage();
  await page.emulateNetworkConditions(PredefinedNetworkConditions['Fast 3G']);
  await page.evaluateOnNewDocument(instrument);
  await page.goto(url);
  await waitForKeyWait(page, 120000);
  const marks = await page.evaluate(() => ({
    paint: performance.getEntriesByName('first-paint')[0]?.startTime,
    page: performance.getEntriesByType('navigation')[0].responseEnd,
    frame: window.benchMarks.firstFrame,
  }));
  await page.close();
  return marks;
}

// The page's task time over kIdleMs in a hidden tab while automatic steps run a year a time,
// and the years drawn meanwhile.
async function hiddenStepsCpu(browser, url) {
  const page = await browser.newPage();
  await page.goto(`${url}?display=ega`);
  await waitForKeyWait(page);
  await press(page, 'Space');
  await waitForKeyWait(page);
  for (let field = 0; field < 12; ++field) await press(page, 'Tab');
  for (const key of ['Y', 'Tab', 'Tab', '1', 'Space', 'Space', 'Space', 'D']) await press(page, key);
  const year = () => page.evaluate(() => new URLSearchParams(location.search).get('date'));
  const cdp = await page.createCDPSession();
  await cdp.send('Performance.enable');
  const taskSeconds = async () => (await cdp.send('Performance.getMetrics'))
                                      .metrics.find((m) => m.name === 'TaskDuration').value;
  const measure = async () => {
    const [before, from] = [await taskSeconds(), await year()];
    await new Promise((resolve) => setTimeout(resolve, kIdleMs));
    return {cpu: (100 * ((await taskSeconds()) - before) * 1000) / kIdleMs, from, to: await year()};
  };
  const shown = await measure();
  await page.evaluate(() => {
    Object.defineProperty(document, 'hidden', {configurable: true, get: () => true});
    document.dispatchEvent(new Event('visibilitychange'));
  });
  await new Promise((resolve) => setTimeout(resolve, 500));  // the step under way ends
  const hidden = await measure();
  await press(page, 'Space');
  await page.close();
  return {shown, hidden};
}

// CPU time of chromium's renderer processes, and of all its processes, over ms.
async function cpuMsOver(browser, ms) {
  const cdp = await browser.target().createCDPSession();
  const seconds = async () => {
    const {processInfo} = await cdp.send('SystemInfo.getProcessInfo');
    const sum = (list) => list.reduce((total, p) => total + p.cpuTime, 0);
    return {renderer: sum(processInfo.filter((p) => p.type === 'renderer')), all: sum(processInfo)};
  };
  const before = await seconds();
  await new Promise((resolve) => setTimeout(resolve, ms));
  const after = await seconds();
  await cdp.detach();
  return {renderer: 1000 * (after.renderer - before.renderer), all: 1000 * (after.all - before.all)};
}

async function rendererCpuMs(browser) {
  return (await cpuMsOver(browser, kIdleMs)).renderer;
}

// Automatic steps on the two-page display with every step 0: the same picture drawn and shown
// again and again; the pictures shown per second and the CPU they cost.
async function automaticSteps(browser, url) {
  const page = await browser.newPage();
  await page.evaluateOnNewDocument(instrument);
  await page.goto(url);
  await waitForKeyWait(page);
  for (const key of ['1', 'Space']) await press(page, key);
  await waitForKeyWait(page);
  for (let i = 0; i < 12; ++i) await press(page, 'Tab');
  for (const key of ['y', 'd']) await press(page, key);
  await new Promise((resolve) => setTimeout(resolve, 1000));
  const shown = async () => page.evaluate(() => window.benchMarks.putMs.length);
  const cdp = await page.createCDPSession();
  await cdp.send('Performance.enable');
  await cdp.send('Profiler.enable');
  const taskSeconds = async () => (await cdp.send('Performance.getMetrics'))
                                      .metrics.find((m) => m.name === 'TaskDuration')
                                      .value;
  const before = await shown();
  const tasksBefore = await taskSeconds();
  const cpu = await cpuMsOver(browser, kStepsMs);
  const mainMs = 1000 * ((await taskSeconds()) - tasksBefore);
  const pictures = (await shown()) - before;
  // Then sampled, apart from the measurement, which the profiler would slow.
  const profiledBefore = await shown();
  await cdp.send('Profiler.start');
  await new Promise((resolve) => setTimeout(resolve, kStepsMs));
  const {profile} = await cdp.send('Profiler.stop');
  const profiled = (await shown()) - profiledBefore;
  await press(page, 'x');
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
    if (functionName.startsWith('wasm-function') || url.endsWith('.wasm')) return 'WebAssembly';
    if (functionName === 'putImageData' || functionName === 'WebDraw') return 'canvas';
    if (functionName === '(idle)') return null;
    if (functionName.startsWith('(')) return `engine ${functionName}`;
    return 'script';
  };
  profile.samples.forEach((id, i) => {
    const part = partOf(byId.get(id).callFrame);
    if (part !== null) parts[part] = (parts[part] ?? 0) + profile.timeDeltas[i] / 1000;
  });
  return parts;
}

async function main() {
  const site = path.join(process.argv[2], 'site');
  const server = await servePage(site);
  const compressed = await serveCompressed(site);
  const browser = await launch();
  try {
    const firstFrames = [];
    for (let i = 0; i < 5; ++i) firstFrames.push(await firstFrameMs(browser, server.url));
    const throttled = await throttledFirstFrame(browser, compressed.url);
    const hiddenSteps = await hiddenStepsCpu(browser, server.url);

    const page = await browser.newPage();
    await page.evaluateOnNewDocument(instrument);
    await page.goto(server.url);
    await waitForKeyWait(page);
    for (const key of ['2', 'Space']) await press(page, key);
    await waitForKeyWait(page);
    const cdp = await page.createCDPSession();
    await cdp.send('Performance.enable');
    const taskSeconds = async () => (await cdp.send('Performance.getMetrics'))
                                        .metrics.find((m) => m.name === 'TaskDuration')
                                        .value;
    const before = await taskSeconds();
    const idleRendererMs = await rendererCpuMs(browser);
    const idleTaskSeconds = (await taskSeconds()) - before;

    await page.evaluate(() => {
      window.benchMarks.keyDown = [];
      window.benchMarks.waiting = [];
      window.benchMarks.putMs = [];
    });
    for (let i = 0; i < kDrawings; ++i) {
      await press(page, 'D');
      await waitForKeyWait(page);
    }
    const {keyDown, waiting, putMs} = await page.evaluate(() => window.benchMarks);
    await cdp.send('Emulation.setCPUThrottlingRate', {rate: kSlowdown});
    await page.evaluate(() => {
      window.benchMarks.keyDown = [];
      window.benchMarks.waiting = [];
    });
    for (let i = 0; i < kSlowDrawings; ++i) {
      await press(page, 'D');
      await waitForKeyWait(page);
    }
    const slow = await page.evaluate(() => window.benchMarks);
    await cdp.send('Emulation.setCPUThrottlingRate', {rate: 1});
    await page.close();
    const steps = await automaticSteps(browser, server.url);
    await browser.newPage();  // an empty page, for what the renderers cost without the program
    await new Promise((resolve) => setTimeout(resolve, kIdleMs));
    const blankRendererMs = await rendererCpuMs(browser);
    const drawMs = keyDown.map((t, i) => waiting[i] - t);
    console.log(
        `first frame after navigation: median ${median(firstFrames).toFixed(1)} ms ` +
        `(${firstFrames.map((t) => t.toFixed(0)).join(', ')})`);
    console.log(
        `Fast 3G, gzip (${(compressed.sent.bytes / 1024).toFixed(0)} KB sent): loading bar painted ` +
        `at ${throttled.paint?.toFixed(0)} ms (${(throttled.paint - throttled.page).toFixed(0)} ms ` +
        `after the page arrived), first frame at ${throttled.frame.toFixed(0)} ms`);
    for (const [state, {cpu, from, to}] of Object.entries(hiddenSteps)) {
      console.log(`automatic steps, tab ${state}: ${cpu.toFixed(2)} % CPU over ${kIdleMs} ms, ` +
                  `date ${from} to ${to}`);
    }
    console.log(
        `one drawing, D to the next key wait (640 x 480): median ${
            median(drawMs).toFixed(2)} ms, ` +
        `min ${Math.min(...drawMs).toFixed(2)} ms over ${kDrawings}`);
    console.log(`  of which putImageData: median ${median(putMs).toFixed(2)} ms`);
    const slowMs = slow.keyDown.map((t, i) => slow.waiting[i] - t);
    console.log(
        `one drawing with the CPU slowed ${kSlowdown} times: median ${
            median(slowMs).toFixed(2)} ms, min ${Math.min(...slowMs).toFixed(2)} ms over ${
            kSlowDrawings}`);
    goal(`page: one drawing, D to the key wait, CPU slowed ${kSlowdown} times`, median(slowMs),
         'ms', 20);
    const stepPercent = (100 * steps.cpu.renderer) / kStepsMs;
    console.log(
        `automatic steps (640 x 350, two pages): ${steps.perSecond.toFixed(1)} pictures/s; ` +
        `renderer ${stepPercent.toFixed(1)} % of a core (${
            (steps.cpu.renderer / steps.pictures).toFixed(2)} ms a picture), all of chromium ${
            ((100 * steps.cpu.all) / kStepsMs).toFixed(1)} % (${
            (steps.cpu.all / steps.pictures).toFixed(2)} ms a picture)`);
    goal('page: automatic steps, renderer CPU', stepPercent, '% of a core', 15);
    console.log(`  main thread tasks ${
        (steps.mainMs / steps.pictures).toFixed(2)} ms a picture; sampled apart:`);
    for (const [part, ms] of Object.entries(steps.parts).sort((a, b) => b[1] - a[1])) {
      console.log(`    ${part}: ${(ms / steps.profiled).toFixed(3)} ms a picture`);
    }
    console.log(
        `idle while waiting for a key: ${(1000 * idleTaskSeconds).toFixed(1)} ms of tasks ` +
        `in ${kIdleMs} ms (${((100 * idleTaskSeconds * 1000) / kIdleMs).toFixed(2)} % CPU); ` +
        `renderer processes ${idleRendererMs.toFixed(0)} ms of CPU, ` +
        `${blankRendererMs.toFixed(0)} ms with an empty page`);
  } finally {
    await browser.close();
    await server.close();
    await compressed.close();
  }
}

// The same drawing in WebAssembly (under node) and native, both in double.
function drawingAlone(webFolder) {
  const wasm =
      execFileSync('node', [path.join(webFolder, 'draw_sky_wasm_bench.js')]).toString().trim();
  console.log(wasm);
  if (!fs.existsSync(kNativeBench)) return;
  // Five runs of the native benchmark; the fastest of each side is compared, as the least
  // disturbed by other work on the machine.
  const report = JSON.parse(execFileSync(kNativeBench, [
                              '--benchmark_filter=BM_DrawSkyOnePage', '--benchmark_format=json',
                              '--benchmark_repetitions=5'
                            ]).toString());
  const runs = report.benchmarks.filter((run) => run.run_type === 'iteration');
  const nativeMs = runs.map((run) => run.real_time / 1e6);
  console.log(`DrawSky native (${runs[0].run_name}): median ${median(nativeMs).toFixed(3)} ms, ` +
              `min ${Math.min(...nativeMs).toFixed(3)} ms over ${runs.length} runs`);
  const wasmMinMs = Number(wasm.match(/min ([0-9.]+) ms/)[1]);
  goal('page: DrawSky, times native DrawSky (fastest of each)', wasmMinMs / Math.min(...nativeMs),
       'x', 1.5);
}

function printGoals() {
  console.log('goals:');
  for (const {name, value, unit, limit} of goals) {
    const verdict = value <= limit ? 'met' : 'NOT MET';
    console.log(`  ${name}: ${value.toFixed(2)} ${unit} (at most ${limit}) ${verdict}`);
  }
}

await main();
drawingAlone(process.argv[2]);
printGoals();
