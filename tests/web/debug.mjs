import { launch, serve, waitForKeyWait, press, readCanvas } from "./page.mjs";
import fs from "node:fs";
const server = await serve(process.argv[2]);
const browser = await launch();
const page = await browser.newPage();
page.on("pageerror", (e) => console.log("pageerror", String(e), e.stack));
await page.goto(server.url);
await waitForKeyWait(page, 5000);
await page.evaluate(() => { window.log = []; const q = Module.zodivoroPage.queue; const push = q.push.bind(q); q.push = (...a) => { window.log.push(a[0]); return push(...a); }; });
for (const k of process.argv.slice(3)) { await press(page, k); }
await waitForKeyWait(page, 5000);
console.log(await page.evaluate(() => JSON.stringify(window.log)));
const { width, height, rgba } = await readCanvas(page);
const rgb = Buffer.alloc(width * height * 3);
for (let i = 0; i < width * height; ++i) rgba.copy(rgb, 3 * i, 4 * i, 4 * i + 3);
fs.writeFileSync("/tmp/i16-debug.ppm", Buffer.concat([Buffer.from(`P6\n${width} ${height}\n255\n`), rgb]));
await browser.close(); await server.close();
