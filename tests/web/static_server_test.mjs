// The static server of `make serve-web`: what it answers for good and bad paths and methods,
// that it goes on after a bad request, its cache, type, encoding and policy headers, and the one
// line it prints when the port is taken.
import assert from "node:assert/strict";
import {spawnSync} from "node:child_process";
import fs from "node:fs";
import http from "node:http";
import os from "node:os";
import path from "node:path";
import test from "node:test";
import {fileURLToPath} from "node:url";
import zlib from "node:zlib";

import {kContentSecurityPolicy, serve} from "../../tools/static_server.mjs";

const kServer = fileURLToPath(new URL("../../tools/static_server.mjs", import.meta.url));
const kPageSource = fileURLToPath(new URL("../../screen/web_index.html", import.meta.url));
const kHashed = "zodivoro.0123456789ab.js";

// The answer to a request of the raw path, sent as written: {status, headers, body}.
function fetchRaw(url, rawPath, {method = "GET", headers = {}} = {}) {
  const {hostname, port} = new URL(url);
  return new Promise((resolve, reject) => {
    const request = http.request(
      {hostname, port, path: rawPath, method, headers, agent: false},
      (response) => {
        const parts = [];
        response.on("data", (part) => parts.push(part));
        response.on("end", () =>
          resolve({
            status: response.statusCode,
            headers: response.headers,
            body: Buffer.concat(parts),
          }),
        );
      },
    );
    request.on("error", reject);
    request.end();
  });
}

const statusOf = async (url, rawPath) => (await fetchRaw(url, rawPath)).status;

// A site folder with the page and a file beside the folder that must never be served.
function makeSite() {
  const root = fs.mkdtempSync(path.join(os.tmpdir(), "zodivoro-server-"));
  const site = path.join(root, "site");
  fs.mkdirSync(path.join(site, "sub"), {recursive: true});
  fs.writeFileSync(path.join(site, "index.html"), "<p>page</p>".repeat(100));
  fs.writeFileSync(path.join(site, kHashed), "let program;");
  fs.writeFileSync(path.join(site, "sw.js"), "let worker;");
  fs.writeFileSync(path.join(site, "sub", "inner.txt"), "below");
  fs.writeFileSync(path.join(root, "CMakeCache.txt"), "beside");
  return {root, site};
}

// Runs check(server, site) against a server of a new site folder below /zodivoro/.
async function withServer(check) {
  const {root, site} = makeSite();
  const server = await serve(site, {prefix: "/zodivoro/"});
  try {
    await check(server, site);
  } finally {
    await server.close();
    fs.rmSync(root, {recursive: true, force: true});
  }
}

test("answers each path and goes on after bad ones", () =>
  withServer(async (server) => {
    const cases = [
      ["/zodivoro/", 200],
      ["/zodivoro/index.html", 200],
      ["/zodivoro/%", 400], // not decodable
      ["/zodivoro/%E0%A4%A", 400], // a truncated UTF-8 sequence
      ["/zodivoro/index.html%00", 400],
      ["/zodivoro/missing.js", 404],
      ["/zodivoro/sub/inner.txt", 404], // only the folder's own files
      ["/zodivoro/sub", 404],
      ["/zodivoro/..%2fCMakeCache.txt", 404],
      ["/zodivoro/../CMakeCache.txt", 404],
      ["/zodivoro/..", 404],
      ["/index.html", 404], // outside the prefix
      [`/zodivoro/${"a".repeat(300)}.js`, 404], // longer than a file name may be
      [`/zodivoro/${"a".repeat(3000)}`, 414],
    ];
    for (const [rawPath, status] of cases) {
      assert.equal(await statusOf(server.url, rawPath), status, rawPath);
    }
    assert.equal(await statusOf(server.url, "/zodivoro/"), 200, "still serving");
  }));

test("GET and HEAD only, HEAD without the body", () =>
  withServer(async (server) => {
    for (const method of ["POST", "PUT", "DELETE", "PATCH", "OPTIONS", "TRACE"]) {
      const {status, headers, body} = await fetchRaw(server.url, "/zodivoro/", {method});
      assert.deepEqual([status, headers.allow, body.length], [405, "GET, HEAD", 0], method);
    }
    const head = await fetchRaw(server.url, "/zodivoro/", {method: "HEAD"});
    assert.equal(head.status, 200);
    assert.equal(head.body.length, 0);
    assert.equal(Number(head.headers["content-length"]), 1100);
  }));

test("cache, type, encoding and policy headers; a known file revalidated", () =>
  withServer(async (server, site) => {
    const forever = "public, max-age=31536000, immutable";
    const cases = [
      // path, accepted encodings, cache, encoding, policy
      ["/zodivoro/", "gzip, deflate, br", "no-cache", "br", true],
      ["/zodivoro/index.html", "gzip", "no-cache", "gzip", true],
      ["/zodivoro/sw.js", "", "no-cache", undefined, true],
      [`/zodivoro/${kHashed}`, "gzip;q=1.0", forever, "gzip", true],
      ["/zodivoro/missing.js", "gzip", undefined, undefined, false],
    ];
    const decode = {br: zlib.brotliDecompressSync, gzip: zlib.gunzipSync};
    for (const [rawPath, accepted, cache, encoding, policy] of cases) {
      const {headers, body, status} = await fetchRaw(server.url, rawPath, {
        headers: {"accept-encoding": accepted},
      });
      assert.equal(headers["x-content-type-options"], "nosniff", rawPath);
      assert.equal(headers["cache-control"], cache, rawPath);
      assert.equal(headers["content-encoding"], encoding, rawPath);
      assert.equal(headers["content-security-policy"], policy ? kContentSecurityPolicy : undefined);
      if (status !== 200) continue;
      const file = rawPath.endsWith("/") ? "index.html" : path.basename(rawPath);
      const plain = encoding ? decode[encoding](body) : body;
      assert.deepEqual(plain, fs.readFileSync(path.join(site, file)), rawPath);
      const revalidation = {"accept-encoding": accepted, "if-none-match": headers.etag};
      const again = await fetchRaw(server.url, rawPath, {headers: revalidation});
      assert.deepEqual([again.status, again.body.length], [304, 0], `${rawPath} revalidated`);
    }
  }));

test("the page says the server's policy but frame-ancestors in its <meta>", () => {
  const page = fs.readFileSync(kPageSource, "utf8");
  const meta = page.match(/http-equiv="Content-Security-Policy" content="([^"]*)"/);
  const header = kContentSecurityPolicy.split("; ").filter((d) => !d.startsWith("frame-ancestors"));
  assert.deepEqual(meta?.[1].split("; "), header);
});

test("a taken port, a bad port and a missing folder end with one line", async () => {
  const {root, site} = makeSite();
  const taken = await serve(site);
  const port = new URL(taken.url).port;
  const cases = [
    [[site, port], /^static_server: port \d+ is taken by another program; choose another/],
    [[site, "eighty"], /^static_server: the port must be a number from 1 to 65535/],
    [[path.join(root, "none"), "8000"], /^static_server: no folder .*none to serve/],
  ];
  try {
    for (const [args, message] of cases) {
      const run = spawnSync(process.execPath, [kServer, ...args], {encoding: "utf8"});
      assert.equal(run.status, 1, args.join(" "));
      assert.match(run.stderr, message);
      assert.equal(run.stderr.trim().split("\n").length, 1, run.stderr);
    }
  } finally {
    await taken.close();
    fs.rmSync(root, {recursive: true, force: true});
  }
});
