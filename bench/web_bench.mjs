// Figures of the web page in headless chromium: the time to the first frame, on localhost and
// over a throttled "Fast 3G" link from a compressing server (with the time to the first paint,
// the loading bar), the time of one drawing (the D key until the program waits again, and the
// part of it spent putting the picture on the canvas), the page's CPU while it waits for a key
// and in a hidden tab during automatic steps; then the drawing alone in WebAssembly beside the
// same drawing of the native build.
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
const kIdleMs = 10000;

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

// CPU time of chromium's renderer processes over kIdleMs.
async function rendererCpuMs(browser) {
  const cdp = await browser.target().createCDPSession();
  const seconds = async () => (await cdp.send('SystemInfo.getProcessInfo'))
                                  .processInfo.filter((p) => p.type === 'renderer')
                                  .reduce((sum, p) => sum + p.cpuTime, 0);
  const before = await seconds();
  await new Promise((resolve) => setTimeout(resolve, kIdleMs));
  const ms = 1000 * ((await seconds()) - before);
  await cdp.detach();
  return ms;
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
    const steps = await hiddenStepsCpu(browser, server.url);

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
    await page.close();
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
    for (const [state, {cpu, from, to}] of Object.entries(steps)) {
      console.log(`automatic steps, tab ${state}: ${cpu.toFixed(2)} % CPU over ${kIdleMs} ms, ` +
                  `date ${from} to ${to}`);
    }
    console.log(
        `one drawing, D to the next key wait (640 x 480): median ${
            median(drawMs).toFixed(2)} ms, ` +
        `min ${Math.min(...drawMs).toFixed(2)} ms over ${kDrawings}`);
    console.log(`  of which putImageData: median ${median(putMs).toFixed(2)} ms`);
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

// The same drawing in WebAssembly (under node) and native (x87 long double).
function drawingAlone(webFolder) {
  console.log(
      execFileSync('node', [path.join(webFolder, 'draw_sky_wasm_bench.js')]).toString().trim());
  if (!fs.existsSync(kNativeBench)) return;
  const report = JSON.parse(execFileSync(kNativeBench, [
                              '--benchmark_filter=BM_DrawSkyOnePage', '--benchmark_format=json'
                            ]).toString());
  const run = report.benchmarks[0];
  console.log(`DrawSky native (${run.name}): ${(run.real_time / 1e6).toFixed(3)} ms`);
}

await main();
drawingAlone(process.argv[2]);
