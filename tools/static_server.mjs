// A static file server for the web build: serves the files directly in one folder (index.html
// for the folder itself) below a path prefix, on 127.0.0.1 only.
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

// Resolves to {url, close} once the server listens; port 0 takes a free one.
export async function serve(folder, {prefix = '/', port = 0} = {}) {
  const server = http.createServer((request, response) => {
    const name = decodeURIComponent(new URL(request.url, 'http://localhost').pathname);
    const file = name === prefix ? 'index.html' : name.slice(prefix.length);
    const full = path.join(folder, file);
    const isFile =
        path.basename(file) === file && fs.statSync(full, {throwIfNoEntry: false})?.isFile();
    if (!name.startsWith(prefix) || !isFile) {
      response.writeHead(404).end();
      return;
    }
    response.writeHead(
        200, {'Content-Type': kTypes[path.extname(file)] ?? 'application/octet-stream'});
    fs.createReadStream(full).on('error', () => response.destroy()).pipe(response);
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

if (process.argv[1] === fileURLToPath(import.meta.url)) {
  const [folder, port = kDefaultPort] = process.argv.slice(2);
  const {url} = await serve(folder, {port: Number(port)});
  console.log(`Zodivoro at ${url} (Ctrl+C stops the server)`);
}
