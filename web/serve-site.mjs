// The built site served on 127.0.0.1 as a static web host serves it: each file with its type, compressed
// (brotli or gzip, whichever the browser accepts) but the pictures, and revalidated with its ETag so that a
// new build is seen at once. `node serve-site.mjs SITE_DIR [PORT]` serves until stopped; the page's
// benchmark and tests import serveSite.
import crypto from 'node:crypto';
import fs from 'node:fs/promises';
import http from 'node:http';
import path from 'node:path';
import {fileURLToPath} from 'node:url';
import {promisify} from 'node:util';
import zlib from 'node:zlib';

const kTypes = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.wasm': 'application/wasm', '.css': 'text/css',
  '.png': 'image/png', '.json': 'application/json', '.webmanifest': 'application/manifest+json',
};
const kCompressed = new Set(['.html', '.js', '.wasm', '.css', '.json', '.webmanifest']);
// Off the server's thread, so that one file's compression holds up no other response.
const brotli = promisify(zlib.brotliCompress), gzip = promisify(zlib.gzip);
const kEncoders = {
  br: body => brotli(body, {params: {[zlib.constants.BROTLI_PARAM_QUALITY]: 11}}),
  gzip: body => gzip(body, {level: 9}),
};

// The best of our encodings that the browser accepts (one it gives a weight of 0 it refuses).
function encodingFor(request) {
  const accepted = (request.headers['accept-encoding'] || '').split(',').map(part => part.trim().split(';'))
                       .filter(([, weight]) => !/^q=0(\.0*)?$/.test((weight || '').trim()))
                       .map(([name]) => name);
  return Object.keys(kEncoders).find(encoding => accepted.includes(encoding));
}

const tagOf = body => `"${crypto.createHash('sha256').update(body).digest('base64url').slice(0, 16)}"`;

export async function serveSite(siteDir, port = 0) {
  const root = path.resolve(siteDir);
  // Each file's compressed forms (promises of them), kept while the file stays as it is.
  const compressed = new Map();
  const compress = (file, tag, body, encoding) => {
    const key = `${file} ${tag} ${encoding}`;
    if (!compressed.has(key)) compressed.set(key, kEncoders[encoding](body));
    return compressed.get(key);
  };
  const server = http.createServer(async (request, response) => {
    let name = decodeURIComponent(new URL(request.url, 'http://127.0.0.1').pathname);
    if (name.endsWith('/')) name += 'index.html';
    const file = path.join(root, path.normalize(name));
    if (!file.startsWith(root + path.sep)) {
      response.writeHead(403).end();
      return;
    }
    let body, stat;
    try {
      [body, stat] = await Promise.all([fs.readFile(file), fs.stat(file)]);
    } catch {
      response.writeHead(404).end();
      return;
    }
    const extension = path.extname(file);
    const tag = tagOf(body);
    const headers = {
      'Content-Type': kTypes[extension] || 'application/octet-stream', 'ETag': tag,
      'Last-Modified': stat.mtime.toUTCString(), 'Cache-Control': 'no-cache',
    };
    const encoding = kCompressed.has(extension) ? encodingFor(request) : undefined;
    if (kCompressed.has(extension)) headers['Vary'] = 'Accept-Encoding';
    if (request.headers['if-none-match'] === tag) {
      response.writeHead(304, headers).end();
      return;
    }
    if (encoding) {
      body = await compress(file, tag, body, encoding);
      headers['Content-Encoding'] = encoding;
    }
    headers['Content-Length'] = body.length;
    response.writeHead(200, headers);
    response.end(request.method === 'HEAD' ? undefined : body);
  });
  // The site's files compressed before the first request, as a host that keeps them compressed has them.
  const names = await fs.readdir(root);
  await Promise.all(names.filter(name => kCompressed.has(path.extname(name))).map(async name => {
    const file = path.join(root, name);
    const body = await fs.readFile(file);
    await Promise.all(Object.keys(kEncoders).map(encoding => compress(file, tagOf(body), body, encoding)));
  }));
  await new Promise(resolve => server.listen(port, '127.0.0.1', resolve));
  return {
    url: `http://127.0.0.1:${server.address().port}/`,
    close: () => new Promise(resolve => { server.close(resolve); server.closeAllConnections(); }),
  };
}

if (process.argv[1] === fileURLToPath(import.meta.url)) {
  const [siteDir, port] = process.argv.slice(2);
  const site = await serveSite(siteDir, Number(port || 0));
  console.log(`Askalot is at ${site.url} (Ctrl+C stops the server)`);
}
