// Without an audio context the sound queue is played silently in real time: the logo's jingle still takes
// its time, and the program goes on after it.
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
