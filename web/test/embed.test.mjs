// The page in a cross-origin frame, as a teacher's site would show it: one click starts the run and gives
// the frame the keys; the full-screen button is there only where the frame may go full screen.
import assert from 'node:assert/strict';
import http from 'node:http';
import {after, before, test} from 'node:test';

import {launch} from './browser.mjs';
import {siteDir} from './fixture.mjs';
import {serve} from './server.mjs';

let site, host, browser;

// Another site on another loopback origin: a page with the frame, with or without `allow`.
function serveHost(siteUrl) {
  const server = http.createServer((request, response) => {
    const allow = new URL(request.url, 'http://localhost').searchParams.get('allow');
    const attribute = allow ? ` allow="${allow}"` : '';
    response.writeHead(200, {'Content-Type': 'text/html; charset=utf-8'});
    response.end(`<!doctype html><title>A school's page</title><p>Try the quiz maker:</p>
<iframe src="${siteUrl}?clock=12:00:00.00" width="800" height="640"${attribute}></iframe>`);
  });
  return new Promise(resolve => server.listen(0, '127.0.0.1', () => resolve({
    url: `http://localhost:${server.address().port}/`, close: () => server.close(),
  })));
}

before(async () => {
  site = await serve(siteDir);
  host = await serveHost(site.url);
  browser = await launch();
});

after(async () => {
  if (browser) await browser.close();
  if (host) host.close();
  if (site) site.close();
});

// The host page and the frame of the site in it, loaded.
async function openHost(allow) {
  const page = await browser.newPage();
  await page.setViewport({width: 1000, height: 800});
  await page.goto(allow ? `${host.url}?allow=${encodeURIComponent(allow)}` : host.url, {waitUntil: 'load'});
  const frame = page.frames().find(f => f.url().startsWith(site.url));
  await frame.waitForFunction(() => window.askalot !== undefined);
  return {page, frame};
}

async function clickIn(page, frame, selector) {
  const box = await (await frame.$(selector)).boundingBox();
  await page.mouse.click(box.x + box.width / 2, box.y + box.height / 2);
}

test('one click on the framed picture starts the run and its sound, and the keys that follow reach the program',
     async () => {
  const {page, frame} = await openHost('fullscreen');
  await clickIn(page, frame, '#screen');
  await frame.waitForFunction(() => askalot.runSeconds() > 0);
  // The click in the frame is the user's activation of the frame: no `allow="autoplay"` is needed.
  assert.ok(await frame.evaluate(() => askalot.audible));
  // Ctrl+Break in the opening's first sleep, then the key that ends the program.
  await frame.waitForFunction(() => askalot.runSeconds() >= 3.5);
  await page.keyboard.down('Control');
  await page.keyboard.press('Pause');
  await page.keyboard.up('Control');
  await frame.waitForFunction(() => askalot.checkpoints.some(c => c.event === 'break'), {timeout: 5000});
  await frame.waitForFunction(() => askalot.keyWaits() > 0);
  await page.keyboard.type('k');
  await frame.waitForFunction(() => askalot.ended, {timeout: 5000});
  assert.equal(await frame.evaluate(() => askalot.status), 0);
  await page.close();
});

test('a frame allowed full screen offers the button, and it takes the frame to the whole screen', async () => {
  const {page, frame} = await openHost('fullscreen');
  assert.equal(await frame.$eval('#full-screen', b => b.hidden), false);
  await clickIn(page, frame, '#screen');
  await clickIn(page, frame, '#full-screen');
  await frame.waitForFunction(() => document.fullscreenElement !== null, {timeout: 5000});
  await page.close();
});

test('a frame not allowed full screen shows no full-screen button and no word of full screen', async () => {
  const {page, frame} = await openHost(null);
  assert.equal(await frame.evaluate(() => document.fullscreenEnabled), false);
  assert.equal(await frame.$eval('#full-screen', b => b.hidden), true);
  assert.doesNotMatch(await frame.$eval('#bar', bar => bar.innerText), /full screen/i);
  await page.close();
});
