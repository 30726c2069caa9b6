// A tab put aside: the browser freezes the page for a while in the middle of the opening; afterwards the
// run goes on where it was, through the same checkpoints as in the headless runner.
import assert from 'node:assert/strict';
import {after, before, test} from 'node:test';

import {headlessRun, setUp, startRun, waitForCheckpoints} from './fixture.mjs';

let session, reference;

before(async () => {
  reference = headlessRun('');
  session = await setUp();
});

after(() => session && session.close());

test('a frozen page goes on with its run afterwards', async () => {
  const page = await session.open();
  await startRun(page);
  // The title flashes in busy pauses from 4.7 s on.
  await waitForCheckpoints(page, 4);
  const client = await page.createCDPSession();
  await client.send('Page.setWebLifecycleState', {state: 'frozen'});
  await new Promise(resolve => setTimeout(resolve, 2000));
  await client.send('Page.setWebLifecycleState', {state: 'active'});
  // On to the first checkpoint after the jingle.
  const afterJingle = reference.manifest.findIndex(c => c.event === 'pause' && c.steps === 8100);
  await waitForCheckpoints(page, afterJingle + 1, 60000);
  const events = await page.evaluate(() => askalot.checkpoints.map(c => `${c.event} ${c.value}`));
  assert.deepEqual(events.slice(0, afterJingle + 1),
                   reference.manifest.slice(0, afterJingle + 1).map(c => `${c.event} ${c.seconds ?? c.steps ?? 0}`));
  const frozenFor = await page.evaluate(index => askalot.checkpoints[index].seconds, afterJingle);
  assert.ok(frozenFor > reference.manifest[afterJingle].t + 1, `${frozenFor} s: the freeze did not happen`);
  assert.deepEqual(page.errors, []);
  await page.close();
});
