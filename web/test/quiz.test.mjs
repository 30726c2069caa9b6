// A whole one-question quiz typed into the page: every checkpoint's canvas is the headless runner's
// snapshot for the same keys, pixel for pixel, and the sound the page played is its sound log, tone for
// tone in pitch and length. The count digit is typed ahead during the notes screen's six-second sleep.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import {after, before, test} from 'node:test';

import {headlessRun, screenshotsDir, setUp, startRun, waitForEnd} from './fixture.mjs';
import {parseKeyScript, typeKeyScript} from './key-script.mjs';
import {heardClock, kQueueTickSeconds, tonesOfSamples, tonesOfSoundLog, waitsForSound} from './sound-match.mjs';

const kAuthoring = '\nCapitals\nWhat is the capital of France?\nParis\nRome\nBerlin\n1\nk';
const kKeys = `<wait 26000>1${kAuthoring}1\nkkk`;
// The page is shown in the README at the quiz's question, before its answer is typed.
const kScreenshotBeforePress = parseKeyScript(`<wait 26000>1${kAuthoring}`).length;

let reference, session, page, run;

before(async () => {
  reference = headlessRun(kKeys);
  session = await setUp(reference.dir);
  page = await session.open({width: 1024, height: 800});
  await startRun(page, {recordPictures: true, captureSound: true});
  await typeKeyScript(page, parseKeyScript(kKeys), async index => {
    if (index !== kScreenshotBeforePress) return;
    fs.mkdirSync(screenshotsDir, {recursive: true});
    await page.screenshot({path: path.join(screenshotsDir, 'web-page.png')});
  });
  await waitForEnd(page);
  run = await page.evaluate(async () => ({
    status: askalot.status,
    audible: askalot.audible,
    checkpoints: await Promise.all(askalot.checkpoints.map(async c => ({...c, picture: await c.picture}))),
    references: await Promise.all(askalot.checkpoints.map(async (c, i) => {
      const name = `/reference/${String(i + 1).padStart(4, '0')}.png`;
      const response = await fetch(name);
      if (!response.ok) return null;
      const bitmap = await createImageBitmap(await response.blob(),
                                             {colorSpaceConversion: 'none', premultiplyAlpha: 'none'});
      return askalot.pictureHash(bitmap);
    })),
    sound: Array.from(askalot.sound.flatMap(chunk => Array.from(chunk))),
    soundBuffers: askalot.sound.map(chunk => chunk.length),
    soundHeardAt: askalot.soundHeardAt,
  }));
});

after(() => session && session.close());

test('the quiz ends with status 0 and no errors on the page', () => {
  assert.equal(run.status, 0);
  assert.deepEqual(page.errors, []);
});

test('the page passes the same checkpoints as the headless runner', () => {
  assert.deepEqual(run.checkpoints.map(c => `${c.event} ${c.value}`),
                   reference.manifest.map(c => `${c.event} ${c.seconds ?? c.steps ?? 0}`));
});

test('every checkpoint shows the headless runner\'s snapshot', () => {
  const differing = run.checkpoints.map((c, i) => ({seq: i + 1, event: c.event, page: c.picture,
                                                    headless: run.references[i]}))
                        .filter(c => c.page !== c.headless);
  assert.deepEqual(differing, []);
});

test('the typed-ahead count digit ends the notes screen\'s sleep', () => {
  const notes = run.checkpoints.findIndex(c => c.event === 'sleep' && c.value === 6);
  const countPrompt = run.checkpoints[notes + 1];
  assert.equal(countPrompt.event, 'line');
  // The sleep began 24 s in and would end at 30 s; the digit came at 26 s.
  assert.ok(countPrompt.seconds - run.checkpoints[notes].seconds < 4, `${countPrompt.seconds}`);
});

test('the sound played is the sound log, tone for tone in pitch and length', () => {
  assert.ok(run.audible, 'the page had no running audio context');
  const played = tonesOfSamples(run.sound);
  const logged = tonesOfSoundLog(reference.sound);
  const describe = tones => tones.map(t => `${t.freq.toFixed(1)} Hz ${(t.seconds * 1000).toFixed(1)} ms`);
  assert.equal(played.length, logged.length, `played:\n${describe(played).join('\n')}\nlogged:\n${
                                                 describe(logged).join('\n')}`);
  for (const [i, tone] of logged.entries()) {
    const heard = played[i];
    assert.ok(Math.abs(heard.freq - tone.freq) <= Math.max(0.5, tone.freq * 0.005),
              `tone ${i}: ${heard.freq} Hz, logged ${tone.freq} Hz`);
    // A queue tick is 1.7 ms; where one tone follows another without a rest, the change is seen at the
    // first sign change of the new pitch, up to half a period late.
    assert.ok(Math.abs(heard.seconds - tone.seconds) <= 0.002 + 0.5 / tone.freq,
              `tone ${i} at ${tone.freq} Hz: ${heard.seconds} s, logged ${tone.seconds} s`);
  }
});

test('a wait for sound ends when the sound is heard, unless a tone follows at once', t => {
  const played = tonesOfSamples(run.sound);
  const logged = tonesOfSoundLog(reference.sound);
  assert.equal(played.length, logged.length);
  const heard = heardClock(run.soundBuffers, run.soundHeardAt);
  const waits = waitsForSound(reference.manifest, logged);
  // The jingle's last note, the welcome tune's, the verdict's second tone, the closing tune's.
  assert.equal(waits.length, 4);
  for (const {index, tone} of waits) {
    const before = logged[tone - 1];
    const what = `${reference.manifest[index].event} before the ${logged[tone].freq} Hz tone`;
    if (before.tick + before.ticks === logged[tone].tick && before.freq !== 0) {
      // The tone was queued as the one before it ended: the page heard the wait end as soon as the
      // synthesiser had played all that was queued, early enough for the tone to follow without a gap.
      const gap = (played[tone].start - played[tone - 1].start) / 48000 - before.seconds;
      assert.ok(Math.abs(gap) <= 0.002 + 0.5 / logged[tone].freq, `${what}: a gap of ${gap} s`);
      t.diagnostic(`${what}: follows without a gap`);
      continue;
    }
    const early = heard(played[tone].start) - kQueueTickSeconds - run.checkpoints[index].seconds;
    t.diagnostic(`${what}: ends ${(early * 1000).toFixed(1)} ms before the sound is heard`);
    assert.ok(Math.abs(early) <= 0.005, `${what}: ${early} s early`);
  }
});
