// A static file server for the web build: serves the files directly in one folder (index.html
// for the folder itself) below a path prefix, on 127.0.0.1 only. Nothing outside the folder or
// in a folder below it is served; a request whose path cannot be decoded gets 400.
// As a command: node tools/static_server.mjs <folder> [port]
import fs from 'node:fs';
import http from 'node:http';
import path from 'node:path';
import {fileURLToPath} from 'node:url';

const kTypes = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript',
  '.wasm': 'application/wasm',
  '.webmanifest': 'application/manifest+json',
  '.svg': 'image/svg+xml',
};
const kDefaultPort = 8000;
const kHighestPort = 65535;

// The file name a request path names below prefix, '' for one that names no file of the
// folder, or null for a path that is not a valid URL path.
function requestedFile(url, prefix) {
  let name;
  try {
    name = decodeURIComponent(new URL(url, 'http://localhost').pathname);
  } catch {
    return null;
  }
  if (name.includes('\0')) return null;
  if (!name.startsWith(prefix)) return '';
  const file = name === prefix ? 'index.html' : name.slice(prefix.length);
  const plain = path.basename(file) === file && file !== '.' && file !== '..';
  return plain ? file : '';
}

function answer(folder, prefix, request, response) {
  const file = requestedFile(request.url, prefix);
  if (file === null) {
    response.writeHead(400).end();
    return;
  }
  const full = path.join(folder, file);
  if (file === '' || !fs.statSync(full, {throwIfNoEntry: false})?.isFile()) {
    response.writeHead(404).end();
    return;
  }
  response.writeHead(
      200, {'Content-Type': kTypes[path.extname(file)] ?? 'application/octet-stream'});
  fs.createReadStream(full).on('error', () => response.destroy()).pipe(response);
}

// Resolves to {url, close} once the server listens; port 0 takes a free one.
export async function serve(folder, {prefix = '/', port = 0} = {}) {
  const server = http.createServer((request, response) => {
    try {
      answer(folder, prefix, request, response);
    } catch {
      if (!response.headersSent) response.writeHead(500);
      response.end();
    }
  });
  await new Promise((resolve, reject) => {
    server.once('error', reject);
    server.listen(port, '127.0.0.1', resolve);
  });
  return {
    url: `http://127.0.0.1:${server.address().port}${prefix}`,
    close: () => new Promise((resolve) => server.close(resolve)),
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
    fail(`no folder ${folder ?? ''} to serve (make web builds it)`);
  }
  try {
    const {url} = await serve(folder, {port});
    console.log(`Zodivoro at ${url} (Ctrl+C stops the server)`);
  } catch (error) {
    if (error.code === 'EADDRINUSE') {
      fail(`port ${port} is taken by another program; choose another (make serve-web PORT=8001)`);
    }
    fail(`cannot listen on port ${port}: ${error.message}`);
  }
}

if (process.argv[1] === fileURLToPath(import.meta.url)) await main(process.argv.slice(2));
