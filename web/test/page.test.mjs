// The page around the program: Ctrl+Break from real key events, the picture at 4:3 in any viewport, a
// reload in the middle of a run, the end of the run and a new start, the title and the icon.
import assert from 'node:assert/strict';
import {after, before, test} from 'node:test';

import {headlessRun, setUp, startRun, waitForCheckpoints, waitForEnd} from './fixture.mjs';

let session, reference;

before(async () => {
  // Ctrl+Break during the first sleep (from 2.7 s to 4.7 s), then the key that ends the program.
  reference = headlessRun('<wait 3500><Ctrl+Break>k');
  session = await setUp(reference.dir);
});

after(() => session && session.close());

function pictures(page) {
  return page.evaluate(() => Promise.all(askalot.checkpoints.map(c => c.picture)));
}

function referencePicture(page, seq) {
  return page.evaluate(async name => {
    const response = await fetch(name);
    return askalot.pictureHash(await createImageBitmap(await response.blob(), {colorSpaceConversion: 'none'}));
  }, `/reference/${String(seq).padStart(4, '0')}.png`);
}

// Ctrl+Break as a keyboard sends it: Ctrl goes down first (a key press of its own, which ends a sleep).
async function pressCtrlBreak(page) {
  await page.keyboard.down('Control');
  await page.keyboard.press('Pause');
  await page.keyboard.up('Control');
}

// Ctrl+Break as one key event with Ctrl held, as the headless runner's <Ctrl+Break> is.
async function pressCtrlBreakAlone(page) {
  const client = await page.createCDPSession();
  const event = {key: 'Pause', code: 'Pause', windowsVirtualKeyCode: 19, modifiers: 2};
  await client.send('Input.dispatchKeyEvent', {type: 'rawKeyDown', ...event});
  await client.send('Input.dispatchKeyEvent', {type: 'keyUp', ...event});
  await client.detach();
}

// Counts the page's timers and message-channel turns.
const kTimerCounter = () => {
  window.timersSet = 0;
  const setTimer = window.setTimeout;
  window.setTimeout = (...args) => { window.timersSet++; return setTimer(...args); };
  const post = MessagePort.prototype.postMessage;
  MessagePort.prototype.postMessage = function (...args) { window.timersSet++; return post.apply(this, args); };
};

test('Ctrl+Break in a sleep stops the program as in the headless runner, and it can start again', async () => {
  const page = await session.open(undefined, kTimerCounter);
  assert.equal(await page.title(), 'Askalot');
  await startRun(page, {recordPictures: true});
  await waitForCheckpoints(page, 1);
  await page.waitForFunction(() => askalot.runSeconds() >= 3.5);
  await pressCtrlBreakAlone(page);
  await page.waitForFunction(() => askalot.checkpoints.some(c => c.event === 'break'));
  // The break stop waits for its key: no timer, no turn, and after a second of silence no sound buffers.
  await page.waitForFunction(() => askalot.keyWaits() > 0);
  await new Promise(resolve => setTimeout(resolve, 1500));
  const idle = () => page.evaluate(() => ({timers: window.timersSet, buffers: askalot.buffersRendered}));
  const before = await idle();
  await new Promise(resolve => setTimeout(resolve, 1000));
  assert.deepEqual(await idle(), before);
  await page.keyboard.type('k');
  await waitForEnd(page);
  const events = await page.evaluate(() => askalot.checkpoints.map(c => c.event));
  assert.deepEqual(events, reference.manifest.map(c => c.event));
  const shown = await pictures(page);
  for (const [i, picture] of shown.entries()) {
    assert.equal(picture, await referencePicture(page, i + 1), `seq ${i + 1}`);
  }
  assert.equal(await page.evaluate(() => askalot.status), 0);
  assert.equal(await page.$eval('#status', e => e.textContent), 'Askalot has ended.');

  await page.click('#start-again');
  await waitForCheckpoints(page, 1);
  assert.equal(await page.evaluate(() => askalot.runs), 2);
  assert.equal((await pictures(page))[0], await referencePicture(page, 1));
  assert.deepEqual(page.errors, []);
  await page.close();
});

test('Ctrl+Break reaches the program in a busy pause', async () => {
  const page = await session.open();
  await startRun(page);
  // The title flashes in busy pauses from 4.7 s to 6.6 s.
  await page.waitForFunction(() => askalot.checkpoints.filter(c => c.event === 'pause').length >= 3);
  await pressCtrlBreak(page);
  await page.waitForFunction(() => askalot.checkpoints.some(c => c.event === 'break'), {timeout: 2000});
  await page.keyboard.type('k');
  await waitForEnd(page);
  assert.equal(await page.evaluate(() => askalot.status), 0);
  await page.close();
});

const kViewports = [
  {what: 'wide', width: 1600, height: 600},
  {what: 'tall', width: 600, height: 1000},
  {what: 'small', width: 333, height: 277},
];

for (const viewport of kViewports) {
  test(`the picture is the largest 4:3 rectangle in a ${viewport.what} viewport`, async () => {
    const page = await session.open({width: viewport.width, height: viewport.height});
    await startRun(page);
    await waitForCheckpoints(page, 1);
    const layout = await page.evaluate(() => {
      const stage = document.getElementById('stage').getBoundingClientRect();
      const screen = document.getElementById('screen');
      const shown = screen.getBoundingClientRect();
      return {stage: {x: stage.x, y: stage.y, width: stage.width, height: stage.height},
              shown: {x: shown.x, y: shown.y, width: shown.width, height: shown.height},
              backing: [screen.width, screen.height]};
    });
    assert.deepEqual(layout.backing, [320, 200]);  // mode 13's pixels
    const {stage, shown} = layout;
    assert.ok(Math.abs(shown.width * 3 - shown.height * 4) <= 4, JSON.stringify(shown));
    assert.ok(Math.abs(shown.width - stage.width) <= 1 || Math.abs(shown.height - stage.height) <= 1,
              `${JSON.stringify(shown)} in ${JSON.stringify(stage)}`);
    assert.ok(shown.width <= stage.width + 1 && shown.height <= stage.height + 1);
    // Centred.
    assert.ok(Math.abs((shown.x - stage.x) * 2 + shown.width - stage.width) <= 2, JSON.stringify(layout));
    assert.ok(Math.abs((shown.y - stage.y) * 2 + shown.height - stage.height) <= 2, JSON.stringify(layout));
    await page.close();
  });
}

test('the full-screen button and Alt+Enter take the picture to the whole screen and back', async () => {
  const page = await session.open({width: 800, height: 600});
  await startRun(page);
  await waitForCheckpoints(page, 1);
  await page.click('#full-screen');
  await page.waitForFunction(() => document.fullscreenElement !== null, {timeout: 5000});
  // The bar goes away: the picture has the whole height.
  await page.waitForFunction(() => document.getElementById('screen').getBoundingClientRect().height === 600);
  await page.keyboard.down('Alt');
  await page.keyboard.press('Enter');
  await page.keyboard.up('Alt');
  await page.waitForFunction(() => document.fullscreenElement === null, {timeout: 5000});
  // The bar is back, and the picture above it.
  await page.waitForFunction(() => document.getElementById('screen').getBoundingClientRect().height < 600);
  assert.deepEqual(page.errors, []);
  await page.close();
});

test('a reload in the middle of a run offers a new start, which runs from the beginning', async () => {
  const page = await session.open();
  await startRun(page, {recordPictures: true});
  await waitForCheckpoints(page, 3);
  await page.reload({waitUntil: 'load'});
  assert.equal(await page.evaluate(() => askalot.runs), 0);
  assert.match(await page.$eval('#status', e => e.textContent), /^Click or press a key to start Askalot/);
  await page.evaluate(() => { askalot.recordPictures = true; });
  await page.keyboard.press('Space');
  await waitForCheckpoints(page, 1);
  assert.equal((await pictures(page))[0], await referencePicture(page, 1));
  assert.deepEqual(page.errors, []);
  await page.close();
});

test('the page has its icon', async () => {
  const page = await session.open();
  const icons = await page.$$eval('link[rel=icon]', links => links.map(link => link.href));
  assert.ok(icons.length > 0);
  for (const icon of icons) {
    const response = await page.evaluate(async url => {
      const r = await fetch(url);
      return {ok: r.ok, type: r.headers.get('content-type')};
    }, icon);
    assert.deepEqual(response, {ok: true, type: 'image/png'});
  }
  await page.close();
});
