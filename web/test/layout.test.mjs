// The page's first seconds: the picture has its place from the first paint, and nothing on the page moves
// when the program starts, changes the screen mode, or ends and the bar says so.
import assert from 'node:assert/strict';
import {after, before, test} from 'node:test';
import {KnownDevices} from 'puppeteer-core';

import {setUp, startRun, waitForCheckpoints, waitForEnd} from './fixture.mjs';

let session;

before(async () => { session = await setUp(); });

after(() => session && session.close());

// Every layout shift from the navigation on, those right after an input included.
const kShiftRecorder = () => {
  window.layoutShifts = [];
  new PerformanceObserver(list => {
    for (const entry of list.getEntries()) {
      window.layoutShifts.push({
        at: Math.round(entry.startTime), value: entry.value, afterInput: entry.hadRecentInput,
        moved: entry.sources.map(s => ({
          node: s.node ? s.node.id || s.node.nodeName : null,
          from: [s.previousRect.x, s.previousRect.y, s.previousRect.width, s.previousRect.height],
          to: [s.currentRect.x, s.currentRect.y, s.currentRect.width, s.currentRect.height]})),
      });
    }
  }).observe({type: 'layout-shift', buffered: true});
};

function canvasRect(page) {
  return page.evaluate(() => {
    const {x, y, width, height} = document.getElementById('screen').getBoundingClientRect();
    return {x, y, width, height};
  });
}

// A desktop's window started with a click, a phone with a tap on the picture.
const kScreens = [
  {what: 'a desktop window', start: startRun},
  {what: 'a phone', device: KnownDevices['Pixel 5'], start: async page => {
    const {x, y, width, height} = await canvasRect(page);
    await page.touchscreen.tap(x + width / 2, y + height / 2);
    await page.waitForFunction(() => askalot.runSeconds() > 0);
  }},
];

for (const screen of kScreens) {
test(`nothing moves on ${screen.what} from the first paint through the start, a mode change and the end of a run`,
     async () => {
  const page = await session.open({width: 1024, height: 800}, kShiftRecorder);
  if (screen.device) {
    await page.emulate(screen.device);
    await page.reload({waitUntil: 'load'});
  }
  const before = await canvasRect(page);
  await screen.start(page);
  // The opening's graphics mode; Ctrl+Break in its first sleep; then the key that ends the program in the
  // text mode.
  const backing = () => page.$eval('#screen', canvas => [canvas.width, canvas.height]);
  await waitForCheckpoints(page, 1);
  assert.deepEqual(await backing(), [320, 200]);
  await page.waitForFunction(() => askalot.runSeconds() >= 3.5);
  const client = await page.createCDPSession();
  const pause = {key: 'Pause', code: 'Pause', windowsVirtualKeyCode: 19, modifiers: 2};
  await client.send('Input.dispatchKeyEvent', {type: 'rawKeyDown', ...pause});
  await client.send('Input.dispatchKeyEvent', {type: 'keyUp', ...pause});
  await page.waitForFunction(() => askalot.checkpoints.some(c => c.event === 'break'));
  // Later than the half second after an input in which the browser forgives a shift.
  await new Promise(resolve => setTimeout(resolve, 700));
  await page.keyboard.type('k');
  await waitForEnd(page);
  assert.deepEqual(await backing(), [640, 400]);
  // Two frames later the last change has been laid out and reported.
  await page.evaluate(() => new Promise(resolve => requestAnimationFrame(() => requestAnimationFrame(resolve))));
  assert.deepEqual(await page.evaluate(() => window.layoutShifts), []);
  // The program's rectangle and the stylesheet's differ by less than a pixel.
  const afterRun = await canvasRect(page);
  for (const side of ['x', 'y', 'width', 'height']) {
    assert.ok(Math.abs(afterRun[side] - before[side]) < 1, `${side}: ${before[side]} then ${afterRun[side]}`);
  }
  assert.deepEqual(page.errors, []);
  await page.close();
});
}

const kZooms = [
  {width: 801, height: 533, deviceScaleFactor: 1.5},
  {width: 390, height: 844, deviceScaleFactor: 3},
  {width: 1280, height: 719, deviceScaleFactor: 1.25},
];

for (const viewport of kZooms) {
  test(`the running picture lies on whole device pixels at ${viewport.width}x${viewport.height}, ` +
       `${viewport.deviceScaleFactor} device pixels to the pixel`, async () => {
    const page = await session.open(viewport);
    const styled = await canvasRect(page);
    await startRun(page);
    await waitForCheckpoints(page, 1);
    const laidOut = await canvasRect(page);
    const ratio = viewport.deviceScaleFactor;
    // The browser lays out in 64ths of a pixel.
    const layoutUnit = ratio / 64;
    for (const side of ['x', 'y', 'width', 'height']) {
      const devicePixels = laidOut[side] * ratio;
      assert.ok(Math.abs(devicePixels - Math.round(devicePixels)) <= layoutUnit, `${side}: ${devicePixels} device pixels`);
      assert.ok(Math.abs(laidOut[side] - styled[side]) * ratio < 1, `${side}: ${styled[side]} then ${laidOut[side]}`);
    }
    assert.deepEqual(page.errors, []);
    await page.close();
  });
}
