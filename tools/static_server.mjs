// A static file server for the web build: serves the files directly in one folder (index.html
// for the folder itself) below a path prefix, on 127.0.0.1 only, as a host should: GET and HEAD
// only, gzip or brotli where the browser takes it, the files named by their content's hash
// cached for a year and the others revalidated (by ETag), never sniffed, the page and its
// worker under a strict Content-Security-Policy. Nothing outside the folder or in a folder
// below it is served; a request whose path cannot be decoded gets 400, one too long 414.
// As a command: node tools/static_server.mjs <folder> [port]
import crypto from "node:crypto";
import fs from "node:fs";
import http from "node:http";
import path from "node:path";
import {fileURLToPath} from "node:url";
import zlib from "node:zlib";

const kTypes = {
  ".html": "text/html; charset=utf-8",
  ".js": "text/javascript",
  ".wasm": "application/wasm",
  ".webmanifest": "application/manifest+json",
  ".svg": "image/svg+xml",
};
const kCompressed = new Set(Object.keys(kTypes));
const kMethods = "GET, HEAD";
const kLongestUrlBytes = 2048;
// A name with 12 hex digits of its content's hash before the extension never changes.
const kHashedName = /\.[0-9a-f]{12}\.[a-z]+$/;
const kForever = "public, max-age=31536000, immutable";
const kRevalidate = "no-cache";
// What the page and its worker may do: load their own files and compile the module; no inline
// script, frames, plugins or forms. The page carries the same in a <meta> for other hosts, all
// but frame-ancestors, which only a header can say.
export const kContentSecurityPolicy = [
  "default-src 'self'",
  "script-src 'self' 'wasm-unsafe-eval'",
  "style-src 'self' 'unsafe-inline'",
  "object-src 'none'",
  "base-uri 'none'",
  "form-action 'none'",
  "frame-ancestors 'none'",
].join("; ");
const kPolicyFor = new Set([".html", ".js"]);
const kDefaultPort = 8000;
const kHighestPort = 65535;

// The file name a request path names below prefix, '' for one that names no file of the
// folder, or null for a path that is not a valid URL path.
function requestedFile(url, prefix) {
  let name;
  try {
    name = decodeURIComponent(new URL(url, "http://localhost").pathname);
  } catch {
    return null;
  }
  if (name.includes("\0")) return null;
  if (!name.startsWith(prefix)) return "";
  const file = name === prefix ? "index.html" : name.slice(prefix.length);
  const plain = path.basename(file) === file && file !== "." && file !== "..";
  return plain ? file : "";
}

// The file's status, or null where there is none to serve (also for a name the system refuses).
function fileStatus(full) {
  try {
    const status = fs.statSync(full, {throwIfNoEntry: false});
    return status?.isFile() ? status : null;
  } catch {
    return null;
  }
}

// The encoding of the answer: brotli or gzip where the request accepts it, else none.
function chosenEncoding(request, file) {
  if (!kCompressed.has(path.extname(file))) return "identity";
  const accepted = (request.headers["accept-encoding"] ?? "")
    .split(",")
    .map((part) => part.trim().split(";")[0]);
  return ["br", "gzip"].find((encoding) => accepted.includes(encoding)) ?? "identity";
}

const encoders = {
  identity: (bytes) => bytes,
  gzip: (bytes) => zlib.gzipSync(bytes, {level: 9}),
  br: (bytes) => zlib.brotliCompressSync(bytes),
};

// Each file's bytes in each encoding, made once per version of the file.
const bodies = new Map();
function body(full, status, encoding) {
  const key = `${full}\0${encoding}`;
  const kept = bodies.get(key);
  if (kept && kept.mtimeMs === status.mtimeMs && kept.size === status.size) return kept;
  const bytes = fs.readFileSync(full);
  const made = {
    mtimeMs: status.mtimeMs,
    size: status.size,
    bytes: encoders[encoding](bytes),
    tag: `"${crypto.createHash("sha256").update(bytes).digest("hex").slice(0, 16)}-${encoding}"`,
  };
  bodies.set(key, made);
  return made;
}

function answer(folder, prefix, request, response) {
  response.setHeader("X-Content-Type-Options", "nosniff");
  if (request.method !== "GET" && request.method !== "HEAD") {
    response.writeHead(405, {Allow: kMethods}).end();
    return;
  }
  if (Buffer.byteLength(request.url) > kLongestUrlBytes) {
    response.writeHead(414).end();
    return;
  }
  const file = requestedFile(request.url, prefix);
  if (file === null) {
    response.writeHead(400).end();
    return;
  }
  const full = path.join(folder, file);
  const status = file === "" ? null : fileStatus(full);
  if (!status) {
    response.writeHead(404).end();
    return;
  }
  const encoding = chosenEncoding(request, file);
  const {bytes, tag} = body(full, status, encoding);
  const extension = path.extname(file);
  const headers = {
    "Content-Type": kTypes[extension] ?? "application/octet-stream",
    "Cache-Control": kHashedName.test(file) ? kForever : kRevalidate,
    ETag: tag,
  };
  if (kCompressed.has(extension)) headers["Vary"] = "Accept-Encoding";
  if (encoding !== "identity") headers["Content-Encoding"] = encoding;
  if (kPolicyFor.has(extension)) headers["Content-Security-Policy"] = kContentSecurityPolicy;
  if (request.headers["if-none-match"] === tag) {
    response.writeHead(304, headers).end();
    return;
  }
  headers["Content-Length"] = bytes.length;
  response.writeHead(200, headers);
  response.end(request.method === "HEAD" ? undefined : bytes);
}

// Resolves to {url, close, sent} once the server listens; port 0 takes a free one. sent counts
// the answers with a body by path, for tests of what a visit downloads.
export async function serve(folder, {prefix = "/", port = 0} = {}) {
  const sent = new Map();
  const server = http.createServer((request, response) => {
    response.on("finish", () => {
      if (response.statusCode === 200 && request.method === "GET") {
        const where = new URL(request.url, "http://localhost").pathname;
        sent.set(where, (sent.get(where) ?? 0) + 1);
      }
    });
    try {
      answer(folder, prefix, request, response);
    } catch {
      if (!response.headersSent) response.writeHead(500);
      response.end();
    }
  });
  await new Promise((resolve, reject) => {
    server.once("error", reject);
    server.listen(port, "127.0.0.1", resolve);
  });
  return {
    url: `http://127.0.0.1:${server.address().port}${prefix}`,
    sent,
    close: () =>
      new Promise((resolve) => {
        server.close(resolve);
        server.closeAllConnections();
      }),
  };
}
// The command: one line on standard error and exit 1 for a missing folder, a bad port or a
// port that is taken.
async function main([folder, portText = String(kDefaultPort)]) {
  const fail = (message) => {
    console.error(`static_server: ${message}`);
    process.exit(1);
  };
  const port = Number(portText);
  if (!/^[0-9]+$/.test(portText) || port < 1 || port > kHighestPort) {
    fail(`the port must be a number from 1 to ${kHighestPort}, not "${portText}"`);
  }
  if (!folder || !fs.statSync(folder, {throwIfNoEntry: false})?.isDirectory()) {
    fail(`no folder ${folder ?? ""} to serve (make web builds it)`);
  }
  try {
    const {url} = await serve(folder, {port});
    console.log(`Zodivoro at ${url} (Ctrl+C stops the server)`);
  } catch (error) {
    if (error.code === "EADDRINUSE") {
      fail(`port ${port} is taken by another program; choose another (make serve-web PORT=8001)`);
    }
    fail(`cannot listen on port ${port}: ${error.message}`);
  }
}

if (process.argv[1] === fileURLToPath(import.meta.url)) await main(process.argv.slice(2));
