// The page installed and offline: Chromium finds it installable; after one visit a reload with the server
// gone runs the program as before; a new build of the site is taken on the next visits, and the old one's
// files are dropped.
import {spawnSync} from 'node:child_process';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import {after, before, test} from 'node:test';
import {fileURLToPath} from 'node:url';

import {serveSite} from '../serve-site.mjs';
import {launch, openPage} from './browser.mjs';
import {siteDir, startRun, waitForCheckpoints} from './fixture.mjs';

const repository = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
let browser, site, copy;

// A copy of the built site, which the tests may change and build anew.
before(async () => {
  copy = fs.mkdtempSync(path.join(os.tmpdir(), 'askalot-site-'));
  fs.cpSync(siteDir, copy, {recursive: true});
  browser = await launch();
});

after(async () => {
  if (browser) await browser.close();
  if (site) await site.close();
  fs.rmSync(copy, {recursive: true, force: true});
});

// The page once its service worker has taken control of it.
async function openControlled(url) {
  const page = await openPage(browser, url);
  await page.waitForFunction(() => navigator.serviceWorker.controller !== null, {timeout: 10000});
  return page;
}

async function firstPicture(page) {
  await startRun(page, {recordPictures: true});
  await waitForCheckpoints(page, 1);
  return page.evaluate(() => askalot.checkpoints[0].picture);
}

// The site's files as its service worker lists them, and that worker written again as the build writes it.
function buildServiceWorker(dir) {
  const worker = fs.readFileSync(path.join(dir, 'service-worker.js'), 'utf8');
  const files = [.../const kFiles = \[(.*)\];/.exec(worker)[1].matchAll(/'([^']+)'/g)]
                    .map(match => match[1] === './' ? 'index.html' : match[1]);
  const run = spawnSync('cmake', [
    `-DTEMPLATE=${path.join(repository, 'web/service-worker.js')}`,
    `-DOUTPUT=${path.join(dir, 'service-worker.js')}`, `-DSITE_DIR=${dir}`, `-DFILES=${files.join(',')}`,
    '-P', path.join(repository, 'cmake/service_worker.cmake')], {encoding: 'utf8'});
  assert.equal(run.status, 0, run.stderr);
  return /const kVersion = '([0-9a-f]+)';/.exec(fs.readFileSync(path.join(dir, 'service-worker.js'), 'utf8'))[1];
}

test('Chromium finds the page installable, and a reload without the server runs the program', async () => {
  site = await serveSite(copy);
  const page = await openControlled(site.url);
  const client = await page.createCDPSession();
  const {installabilityErrors} = await client.send('Page.getInstallabilityErrors');
  assert.deepEqual(installabilityErrors, []);
  const manifest = await client.send('Page.getAppManifest');
  assert.deepEqual(manifest.errors, []);
  const online = await firstPicture(page);

  await site.close();
  site = undefined;
  await page.reload({waitUntil: 'load'});
  assert.equal(await page.evaluate(() => askalot.runs), 0);
  assert.equal(await firstPicture(page), online);
  assert.deepEqual(page.errors, []);
  await page.close();
});

test('a new build of the site is taken on the next visit, and the old one is dropped', async () => {
  const port = Number(new URL((site = await serveSite(copy)).url).port);
  const page = await openControlled(site.url);
  const version = () => page.evaluate(() => document.querySelector('meta[name=build]')?.content ?? 'first');
  assert.equal(await version(), 'first');

  // A new build: the page changed, and its service worker written anew. The same address serves it.
  await site.close();
  const indexFile = path.join(copy, 'index.html');
  fs.writeFileSync(indexFile,
                   fs.readFileSync(indexFile, 'utf8').replace('<head>', '<head>\n<meta name="build" content="second">'));
  const oldVersion = /askalot-(\w+)/.exec(await page.evaluate(async () => (await caches.keys()).join(' ')))[1];
  const newVersion = buildServiceWorker(copy);
  assert.notEqual(newVersion, oldVersion);
  site = await serveSite(copy, port);

  // The next visit finds the new worker, which takes over once it has kept the new files and dropped the old;
  // the visit after it has the new page.
  await page.reload({waitUntil: 'load'});
  assert.equal(await version(), 'first');
  await page.waitForFunction(async kept => (await caches.keys()).join() === kept, {}, `askalot-${newVersion}`);
  await page.reload({waitUntil: 'load'});
  assert.equal(await version(), 'second');
  assert.deepEqual(page.errors, []);
  await page.close();
});
