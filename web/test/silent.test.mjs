// Without an audio context, or when the browser stops the one it had, the sound queue is played silently in
// real time: the logo's jingle still takes its time, and the program goes on after it.
import assert from 'node:assert/strict';
import {after, before, test} from 'node:test';

import {headlessRun, setUp, startRun, waitForCheckpoints} from './fixture.mjs';

let session, reference;

before(async () => {
  reference = headlessRun('');
  session = await setUp();
});

after(() => session && session.close());

test('the jingle takes its time without sound', async () => {
  const page = await session.open(undefined, () => { delete window.AudioContext; });
  await startRun(page);
  assert.equal(await page.evaluate(() => askalot.audible), false);
  // The first checkpoint after the jingle, which the program waits for.
  const afterJingle = reference.manifest.findIndex(c => c.event === 'pause' && c.steps === 8100);
  await waitForCheckpoints(page, afterJingle + 1, 60000);
  const seconds = await page.evaluate(index => askalot.checkpoints[index].seconds, afterJingle);
  assert.ok(seconds >= reference.manifest[afterJingle].t - 0.05,
            `after ${seconds} s, the headless runner after ${reference.manifest[afterJingle].t} s`);
  assert.deepEqual(page.errors, []);
  await page.close();
});

test('the jingle goes on silently when the browser suspends the audio', async () => {
  const page = await session.open();
  await startRun(page);
  assert.equal(await page.evaluate(() => askalot.audible), true);
  // The jingle starts after the title's last flash.
  const lastFlash = reference.manifest.findIndex(c => c.event === 'pause' && c.steps === 8100) - 1;
  await waitForCheckpoints(page, lastFlash + 1);
  // A second into the jingle, the context runs and plays it.
  await page.waitForFunction(since => askalot.runSeconds() > since + 1, {}, reference.manifest[lastFlash].t);
  assert.equal(await page.evaluate(() => askalot.module.audioContext.state), 'running');
  await page.evaluate(() => askalot.module.audioContext.suspend());
  const afterJingle = lastFlash + 1;
  await waitForCheckpoints(page, afterJingle + 1, 60000);
  const seconds = await page.evaluate(index => askalot.checkpoints[index].seconds, afterJingle);
  // Within the 0.1 s the page waits for the audio before it plays on silently.
  assert.ok(seconds >= reference.manifest[afterJingle].t - 0.05 && seconds <= reference.manifest[afterJingle].t + 0.3,
            `after ${seconds} s, the headless runner after ${reference.manifest[afterJingle].t} s`);
  assert.deepEqual(page.errors, []);
  await page.close();
});
