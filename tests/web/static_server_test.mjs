// The static server of `make serve-web`: what it answers for good and bad paths, that it goes
// on after a bad request, and the one line it prints when the port is taken.
import assert from 'node:assert/strict';
import {spawnSync} from 'node:child_process';
import fs from 'node:fs';
import http from 'node:http';
import os from 'node:os';
import path from 'node:path';
import test from 'node:test';
import {fileURLToPath} from 'node:url';

import {serve} from '../../tools/static_server.mjs';

const kServer = fileURLToPath(new URL('../../tools/static_server.mjs', import.meta.url));

// The status of a GET of the raw path, sent as written.
function statusOf(url, rawPath) {
  const {hostname, port} = new URL(url);
  return new Promise((resolve, reject) => {
    http.get({hostname, port, path: rawPath, agent: false}, (response) => {
      response.resume();
      resolve(response.statusCode);
    }).on('error', reject);
  });
}

// A site folder with the page and a file beside the folder that must never be served.
function makeSite() {
  const root = fs.mkdtempSync(path.join(os.tmpdir(), 'zodivoro-server-'));
  const site = path.join(root, 'site');
  fs.mkdirSync(path.join(site, 'sub'), {recursive: true});
  fs.writeFileSync(path.join(site, 'index.html'), '<p>page</p>');
  fs.writeFileSync(path.join(site, 'sub', 'inner.txt'), 'below');
  fs.writeFileSync(path.join(root, 'CMakeCache.txt'), 'beside');
  return {root, site};
}

test('answers each path and goes on after bad ones', async () => {
  const {root, site} = makeSite();
  const server = await serve(site, {prefix: '/zodivoro/'});
  const cases = [
    ['/zodivoro/', 200],
    ['/zodivoro/index.html', 200],
    ['/zodivoro/%', 400],           // not decodable
    ['/zodivoro/%E0%A4%A', 400],    // a truncated UTF-8 sequence
    ['/zodivoro/index.html%00', 400],
    ['/zodivoro/missing.js', 404],
    ['/zodivoro/sub/inner.txt', 404],  // only the folder's own files
    ['/zodivoro/sub', 404],
    ['/zodivoro/..%2fCMakeCache.txt', 404],
    ['/zodivoro/../CMakeCache.txt', 404],
    ['/zodivoro/..', 404],
    ['/index.html', 404],  // outside the prefix
  ];
  try {
    for (const [rawPath, status] of cases) {
      assert.equal(await statusOf(server.url, rawPath), status, rawPath);
    }
    assert.equal(await statusOf(server.url, '/zodivoro/'), 200, 'still serving');
  } finally {
    await server.close();
    fs.rmSync(root, {recursive: true, force: true});
  }
});

test('a taken port, a bad port and a missing folder end with one line', async () => {
  const {root, site} = makeSite();
  const taken = await serve(site);
  const port = new URL(taken.url).port;
  const cases = [
    [[site, port], /^static_server: port \d+ is taken by another program; choose another/],
    [[site, 'eighty'], /^static_server: the port must be a number from 1 to 65535/],
    [[path.join(root, 'none'), '8000'], /^static_server: no folder .*none to serve/],
  ];
  try {
    for (const [args, message] of cases) {
      const run = spawnSync(process.execPath, [kServer, ...args], {encoding: 'utf8'});
      assert.equal(run.status, 1, args.join(' '));
      assert.match(run.stderr, message);
      assert.equal(run.stderr.trim().split('\n').length, 1, run.stderr);
    }
  } finally {
    await taken.close();
    fs.rmSync(root, {recursive: true, force: true});
  }
});
