// The site's server, as `make serve` and the benchmark use it: each encoding the browser accepts gives the
// file's very bytes, pictures go as they are, every file of the site has its type, an unchanged file is not
// sent again, and nothing outside the site is served.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import http from 'node:http';
import os from 'node:os';
import path from 'node:path';
import {after, before, test} from 'node:test';
import zlib from 'node:zlib';

import {serveSite} from '../serve-site.mjs';
import {siteDir} from './fixture.mjs';

let root, dir, site;
const kScript = 'const answer = 42;\n'.repeat(200);
const kPicture = Buffer.from([0x89, 0x50, 0x4e, 0x47, 1, 2, 3]);

before(async () => {
  root = fs.mkdtempSync(path.join(os.tmpdir(), 'askalot-serve-'));
  dir = path.join(root, 'site');
  fs.mkdirSync(dir);
  fs.writeFileSync(path.join(dir, 'index.html'), '<!doctype html><title>t</title>');
  fs.writeFileSync(path.join(dir, 'page.js'), kScript);
  fs.writeFileSync(path.join(dir, 'icon.png'), kPicture);
  fs.writeFileSync(path.join(dir, 'askalot.webmanifest'), '{}');
  // Beside the site, where a path with ".." would lead.
  fs.writeFileSync(path.join(root, 'outside.txt'), 'secret');
  site = await serveSite(dir);
});

after(async () => {
  await site.close();
  fs.rmSync(root, {recursive: true, force: true});
});

// A request as it goes over the wire: the status, the headers and the body not decoded.
function get(name, headers = {}) {
  return new Promise((resolve, reject) => {
    const request = http.request(new URL(site.url), {path: name, headers}, response => {
      const chunks = [];
      response.on('data', chunk => chunks.push(chunk));
      response.on('end', () => resolve({status: response.statusCode, headers: response.headers,
                                        body: Buffer.concat(chunks)}));
    });
    request.on('error', reject);
    request.end();
  });
}

const kDecoders = {br: zlib.brotliDecompressSync, gzip: zlib.gunzipSync, identity: body => body};

test('each accepted encoding gives the file\'s bytes, the best one first', async () => {
  const cases = [
    {accept: 'gzip, deflate, br', encoding: 'br'},
    {accept: 'gzip', encoding: 'gzip'},
    {accept: 'deflate;q=1, gzip;q=0.5', encoding: 'gzip'},
    {accept: 'br;q=0, gzip', encoding: 'gzip'},
    {accept: 'br; q=0.0', encoding: 'identity'},
    {accept: '', encoding: 'identity'},
  ];
  for (const {accept, encoding} of cases) {
    const response = await get('/page.js', {'accept-encoding': accept});
    assert.equal(response.status, 200, accept);
    assert.equal(response.headers['content-encoding'] ?? 'identity', encoding, accept);
    assert.equal(response.headers['content-type'], 'text/javascript');
    assert.equal(response.headers.vary, 'Accept-Encoding');
    assert.equal(kDecoders[encoding](response.body).toString(), kScript, accept);
  }
});

test('the folder is its page, a picture goes as it is, a manifest has its type', async () => {
  const page = await get('/?clock=12:00:00.00', {'accept-encoding': 'gzip'});
  assert.equal(page.headers['content-type'], 'text/html; charset=utf-8');
  assert.match(zlib.gunzipSync(page.body).toString(), /<title>t<\/title>/);
  const picture = await get('/icon.png', {'accept-encoding': 'gzip, br'});
  assert.equal(picture.headers['content-encoding'], undefined);
  assert.deepEqual(picture.body, kPicture);
  assert.equal((await get('/askalot.webmanifest')).headers['content-type'], 'application/manifest+json');
});

// A browser applies no stylesheet and runs no script that comes as an unknown type.
test('every file of the built site goes with its type', async () => {
  const built = await serveSite(siteDir);
  try {
    for (const name of fs.readdirSync(siteDir)) {
      const response = await fetch(new URL(name, built.url), {method: 'HEAD'});
      assert.equal(response.status, 200, name);
      assert.notEqual(response.headers.get('content-type'), 'application/octet-stream', name);
    }
  } finally {
    await built.close();
  }
});

test('an unchanged file is not sent again, a changed one is', async () => {
  const first = await get('/page.js');
  assert.equal(first.headers['cache-control'], 'no-cache');
  const again = await get('/page.js', {'if-none-match': first.headers.etag});
  assert.equal(again.status, 304);
  assert.equal(again.body.length, 0);
  fs.writeFileSync(path.join(dir, 'page.js'), `${kScript}// changed\n`);
  const changed = await get('/page.js', {'if-none-match': first.headers.etag, 'accept-encoding': 'br'});
  assert.equal(changed.status, 200);
  assert.match(zlib.brotliDecompressSync(changed.body).toString(), /changed\n$/);
  fs.writeFileSync(path.join(dir, 'page.js'), kScript);
});

test('nothing outside the site is served', async () => {
  for (const name of ['/../outside.txt', '/%2e%2e/outside.txt', '/..%2foutside.txt', '/missing.js']) {
    const response = await get(name);
    assert.ok(response.status === 403 || response.status === 404, `${name}: ${response.status}`);
    assert.doesNotMatch(response.body.toString(), /secret/, name);
  }
});
