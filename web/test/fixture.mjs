// What the page's tests share: the built site, the headless runner for reference runs, the server and
// the browser.
import {spawnSync} from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import {fileURLToPath} from 'node:url';

import {launch, openPage} from './browser.mjs';
import {serve} from './server.mjs';

const repository = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
export const siteDir = path.resolve(process.env.ASKALOT_SITE || path.join(repository, 'build-web/site'));
const headless = path.resolve(process.env.ASKALOT_HEADLESS || path.join(repository, 'build/askalot-headless'));
export const screenshotsDir = path.join(repository, 'docs/screenshots');

// askalot-headless's outputs for a key script: the manifest and the sound log as objects, the folder.
export function headlessRun(keys) {
  const out = fs.mkdtempSync(path.join(os.tmpdir(), 'askalot-web-reference-'));
  fs.writeFileSync(path.join(out, 'keys.txt'), keys);
  // Status 3: the script ran out while the program waits for a key, which a script may mean to do.
  const run = spawnSync(headless, ['--keys', path.join(out, 'keys.txt'), '--out', out], {encoding: 'utf8'});
  if (run.status !== 0 && run.status !== 3) throw new Error(`askalot-headless: status ${run.status} ${run.stderr}`);
  const lines = name => fs.readFileSync(path.join(out, name), 'utf8').split('\n').filter(line => line !== '')
                             .map(line => JSON.parse(line));
  return {dir: out, manifest: lines('manifest.jsonl'), sound: lines('sound.jsonl')};
}

// A server for the site (and a reference folder under /reference/) and a browser, closed by `close`.
export async function setUp(referenceDir) {
  const server = await serve(siteDir, referenceDir);
  const browser = await launch();
  return {
    url: server.url,
    browserPid: browser.process().pid,
    open: (viewport, beforeLoad, url = server.url) => openPage(browser, url, viewport, beforeLoad),
    close: async () => { await browser.close(); server.close(); },
  };
}

// Starts the run with a click on the page, as a user does.
export async function startRun(page, options = {}) {
  await page.evaluate(options => Object.assign(askalot, options), options);
  await page.mouse.click(10, 10);
  await page.waitForFunction(() => askalot.runSeconds() > 0);
}

export function checkpointsSoFar(page) {
  return page.evaluate(() => askalot.checkpoints.length);
}

export function waitForCheckpoints(page, count, timeout = 120000) {
  return page.waitForFunction(count => askalot.checkpoints.length >= count, {timeout, polling: 100}, count);
}

export function waitForEnd(page, timeout = 60000) {
  return page.waitForFunction(() => askalot.ended, {timeout});
}
