// A phone in portrait and a tablet in landscape: a tap starts the run and its sound, and a whole quiz is
// written and taken through the page's editable element and its key row alone. Every checkpoint shows the
// headless runner's snapshot for the same keys; the picture, the keys and the bar fit the screen.
import assert from 'node:assert/strict';
import {after, before, test} from 'node:test';
import {KnownDevices} from 'puppeteer-core';

import {headlessRun, setUp, waitForEnd} from './fixture.mjs';
import {composed, differingPictures, input, keyScriptOf, picturesOfRun, row, text, walk} from './touch-input.mjs';

// The quiz of the page's own quiz test, typed with the line editor's keys from the key row.
const kSteps = [
  text('1'), row('Enter'),
  text('Capitls'), row('Left'), row('Left'), row('Ins'), text('a'), row('Right'), row('End'), row('Ctrl+T'),
  input('insertLineBreak'),
  text('Oops'), row('Esc'), text('What is the capital of France?'), row('Enter'),
  composed(['P', 'Pa', 'Par', 'Pari', 'Paris'], 'Paris', {commit: false}), row('Enter'),
  composed(['R', 'Ro', 'Ron', 'Rone', 'Rome'], 'Rone<Backspace><Backspace>me'), text('x'),
  input('deleteContentBackward'), row('Enter'),
  text('xBerlin'), row('Home'), row('Del'), row('End'), row('Tab'), row('Enter'),
  text('1'), row('Backspace'), text('1'), row('Enter'),
  text('k'),
  text('1'), row('Enter'),
  text('k'), text('k'), text('k'),
];

const kDevices = [
  {what: 'a phone in portrait', device: KnownDevices['Pixel 5']},
  {what: 'a tablet in landscape', device: KnownDevices['Galaxy Tab S4 landscape']},
];

let reference;
const runs = new Map();

// The whole walk on one device, in a browser of its own (a page in a tab behind another would be slowed).
async function walkOn({what, device}) {
  const session = await setUp(reference.dir);
  try {
    const page = await session.open();
    await page.emulate(device);
    await page.reload({waitUntil: 'load'});
    const client = await page.createCDPSession();
    const audioStates = [];
    client.on('WebAudio.contextCreated', e => audioStates.push(e.context.contextState));
    client.on('WebAudio.contextChanged', e => audioStates.push(e.context.contextState));
    await client.send('WebAudio.enable');
    const barBefore = await page.$eval('#status', e => e.innerText);
    await page.evaluate(() => { askalot.recordPictures = true; });
    const picture = await page.$eval('#screen', e => {
      const box = e.getBoundingClientRect();
      return {x: box.x + box.width / 2, y: box.y + box.height / 2};
    });
    const started = Date.now();
    await page.touchscreen.tap(picture.x, picture.y);
    await page.waitForFunction(() => askalot.runSeconds() > 0);
    const focused = await page.evaluate(() => document.activeElement.id);
    await walk(page, kSteps);
    await waitForEnd(page);
    const seconds = (Date.now() - started) / 1000;
    runs.set(what, {
      seconds, barBefore, focused, audioStates,
      audible: await page.evaluate(() => askalot.audible),
      status: await page.evaluate(() => askalot.status),
      errors: page.errors,
      pictures: await picturesOfRun(page),
      layout: await layoutOf(page),
    });
  } finally {
    await session.close();
  }
}

// The boxes of the picture, the key row and its keys, and the bar, in CSS pixels, with the viewport.
function layoutOf(page) {
  return page.evaluate(() => {
    const box = element => {
      const r = element.getBoundingClientRect();
      return {left: r.left, top: r.top, right: r.right, bottom: r.bottom, width: r.width, height: r.height};
    };
    return {
      viewport: {width: innerWidth, height: innerHeight},
      picture: box(document.getElementById('screen')),
      row: box(document.getElementById('key-row')),
      keys: [...document.querySelectorAll('#key-row button')].map(box),
      bar: [...document.querySelectorAll('#bar > *')].filter(e => !e.hidden && e.offsetParent !== null).map(box),
    };
  });
}

before(async () => {
  reference = headlessRun(keyScriptOf(kSteps));
  await Promise.all(kDevices.map(walkOn));
});

for (const {what} of kDevices) {
  test(`on ${what} a tap starts the run and its sound, and gives the page's editable element the keys`, () => {
    const run = runs.get(what);
    assert.equal(run.barBefore, 'Tap the picture to start Askalot.');
    assert.equal(run.focused, 'typing');
    assert.ok(run.audible, 'the page had no running audio context');
    assert.deepEqual(run.audioStates.slice(0, 2), ['suspended', 'running']);
  });

  test(`on ${what} the quiz typed and tapped passes the headless runner's checkpoints and snapshots`, () => {
    const run = runs.get(what);
    assert.equal(run.status, 0);
    assert.deepEqual(run.errors, []);
    assert.deepEqual(run.pictures.checkpoints.map(c => `${c.event} ${c.value}`),
                     reference.manifest.map(c => `${c.event} ${c.seconds ?? c.steps ?? 0}`));
    assert.deepEqual(differingPictures(run.pictures), []);
  });

  test(`on ${what} the picture, the keys and the bar fit the screen side by side`, t => {
    const {viewport, picture, row, keys, bar} = runs.get(what).layout;
    t.diagnostic(`${what}: ${JSON.stringify({viewport, picture, row})}`);
    const inside = b => b.left >= 0 && b.top >= 0 && b.right <= viewport.width + 0.5 && b.bottom <= viewport.height + 0.5;
    const apart = (a, b) => a.right <= b.left + 0.5 || b.right <= a.left + 0.5 || a.bottom <= b.top + 0.5 ||
                            b.bottom <= a.top + 0.5;
    for (const b of [picture, row, ...bar]) assert.ok(inside(b), JSON.stringify(b));
    assert.ok(apart(picture, row));
    for (const b of bar) assert.ok(apart(b, row) && apart(b, picture), JSON.stringify(b));
    // Keys a finger can hit.
    for (const key of keys) assert.ok(key.width >= 44 && key.height >= 44, JSON.stringify(key));
    // The picture takes the width in portrait, and the most of the height beside the keys in landscape.
    if (viewport.height > viewport.width) assert.ok(picture.width >= viewport.width - 1);
    else assert.ok(picture.height >= viewport.height * 0.8, JSON.stringify(picture));
  });
}

test('the walk on a phone takes the time of the run', t => {
  const run = runs.get(kDevices[0].what);
  const last = reference.manifest.at(-1);
  t.diagnostic(`phone walk: ${run.seconds.toFixed(1)} s from the tap to the end; the headless run ${last.t} s; ` +
               `${run.pictures.checkpoints.length} screens: ` +
               run.pictures.checkpoints.map(c => c.event).join(' '));
  assert.ok(run.seconds < last.t + 30, `${run.seconds} s`);
});
