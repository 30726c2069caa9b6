// Keys the page keeps for the program and text it types as keys: what is typed after the start but before
// the program runs goes into the same 15-key queue (the rest beeps); pasted lines go in as keys typed at
// once, so that past a line's end the queue keeps 15 of them, as a PC's keyboard buffer would; a character
// the screen cannot show beeps as a refused key does. The screens and the tones are the headless
// runner's for the same keys, pressed at the same moments.
import assert from 'node:assert/strict';
import {after, before, test} from 'node:test';

import {headlessRun, setUp, waitForEnd} from './fixture.mjs';
import {tonesOfSamples, tonesOfSoundLog} from './sound-match.mjs';
import {differingPictures, picturesOfRun} from './touch-input.mjs';

// 17 keys typed while the program loads: the queue keeps the first 15, up to "What"; x and y beep.
const kEarly = '1\nCapitals\nWhatxy';
// The question's line takes its keys as they come; before the next line the program looks at the keyboard
// and the queue keeps "Paris", "Rome" and "Berl", the rest beeps.
const kPasted = ' is the capital of France?\nParis\nRome\nBerlin\n1\n';
const kTypedAfterPaste = 'in\n1\nk';
const kEmoji = '\u{1F600}';
// In the headless runner: the early keys at the start, the pasted ones together at the question's line
// wait; Up beeps in the line editor as the refused emoji does.
const together = keys => [...keys].map((key, i) => (i === 0 ? '' : '<wait 0>') + key).join('');
const kScript = `<wait 0>${together(kEarly)}${together(kPasted)}${kTypedAfterPaste}<Up>1\nkkk`;

let reference, session, page, run;

function pasteInto(page, text) {
  return page.evaluate(text => {
    const data = new DataTransfer();
    data.setData('text/plain', text);
    document.getElementById('typing').dispatchEvent(
        new ClipboardEvent('paste', {clipboardData: data, bubbles: true, cancelable: true}));
  }, text);
}

async function nextKeyWait(page, seen) {
  await page.waitForFunction(seen => askalot.keyWaits() > seen, {polling: 'raf', timeout: 120000}, seen);
  return page.evaluate(() => askalot.keyWaits());
}

before(async () => {
  reference = headlessRun(kScript);
  session = await setUp(reference.dir);
  page = await session.open();
  // The program's code is held back until the early keys are typed; the service worker, which would serve
  // it from its cache, is passed by.
  await page.setBypassServiceWorker(true);
  let releaseProgram;
  const programHeld = new Promise(resolve => { releaseProgram = resolve; });
  await page.setRequestInterception(true);
  page.on('request', request => {
    if (request.url().endsWith('/askalot.wasm')) programHeld.then(() => request.continue());
    else request.continue();
  });
  await page.reload({waitUntil: 'load'});
  await page.evaluate(() => Object.assign(askalot, {recordPictures: true, captureSound: true}));
  await page.mouse.click(10, 10);
  await page.keyboard.type(kEarly);
  const typedBeforeStart = await page.evaluate(() => askalot.runSeconds() === 0);
  releaseProgram();
  const client = await page.createCDPSession();
  let seen = await nextKeyWait(page, 0);  // at the question, "What" typed
  await pasteInto(page, kPasted);
  for (const key of kTypedAfterPaste) {
    seen = await nextKeyWait(page, seen);
    await page.keyboard.type(key);
  }
  seen = await nextKeyWait(page, seen);  // the selection
  await client.send('Input.insertText', {text: kEmoji});
  await page.keyboard.type('1\n');
  for (const key of 'kkk') {
    seen = await nextKeyWait(page, seen);
    await page.keyboard.type(key);
  }
  await waitForEnd(page);
  run = {
    typedBeforeStart,
    status: await page.evaluate(() => askalot.status),
    pictures: await picturesOfRun(page),
    sound: await page.evaluate(() => Array.from(askalot.sound.flatMap(chunk => Array.from(chunk)))),
  };
});

after(() => session && session.close());

test('the early keys were typed before the program ran, and the run ends with status 0', () => {
  assert.ok(run.typedBeforeStart);
  assert.equal(run.status, 0);
  assert.deepEqual(page.errors, []);
});

test('the kept, pasted and refused keys give the headless runner\'s checkpoints and snapshots', () => {
  assert.deepEqual(run.pictures.checkpoints.map(c => `${c.event} ${c.value}`),
                   reference.manifest.map(c => `${c.event} ${c.seconds ?? c.steps ?? 0}`));
  assert.deepEqual(differingPictures(run.pictures), []);
});

test('the keys beyond the queue, early or pasted, and the emoji beep, tone for tone as in the headless runner', () => {
  const pitches = tones => tones.map(t => Math.round(t.freq));
  const played = pitches(tonesOfSamples(run.sound));
  const logged = pitches(tonesOfSoundLog(reference.sound));
  assert.equal(played.length, logged.length, `played ${played}\nlogged ${logged}`);
  for (const [i, freq] of logged.entries()) assert.ok(Math.abs(played[i] - freq) <= Math.max(1, freq * 0.005));
});
