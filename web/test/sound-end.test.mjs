// The end of a run in the middle of a tone: the audio context may still ask for a buffer after the program
// has gone, and gets silence, not the last buffer again.
import assert from 'node:assert/strict';
import {after, before, test} from 'node:test';

import {headlessRun, setUp, startRun, waitForEnd} from './fixture.mjs';
import {parseKeyScript, typeKeyScript} from './key-script.mjs';

// Ctrl+Break in the jingle; the key that ends the program comes while a tone still sounds.
const kKeys = '<wait 12000><Ctrl+Break><wait 400>k';

let reference, session;

before(async () => {
  reference = headlessRun(kKeys);
  session = await setUp();
});

after(() => session && session.close());

test('a buffer asked for after the end is silent and is not captured', async () => {
  const exit = reference.manifest.at(-1);
  const last = reference.sound.at(-1);
  assert.ok(exit.event === 'exit' && last.freq > 0 && last.tick + last.ticks > exit.tick, 'the end cuts a tone');
  const page = await session.open();
  await startRun(page, {captureSound: true});
  // The handler the browser calls for every buffer, kept to call it once more after the end.
  await page.evaluate(() => { window.renderBuffer = askalot.module.audioProcessor.onaudioprocess; });
  await typeKeyScript(page, parseKeyScript(kKeys));
  await waitForEnd(page);
  const late = await page.evaluate(() => {
    const captured = askalot.sound.length;
    const out = new Float32Array(1024).fill(0.5);
    window.renderBuffer({outputBuffer: {getChannelData: () => out}, playbackTime: 0});
    return {captured: askalot.sound.length - captured, loudest: Math.max(...out.map(Math.abs))};
  });
  assert.deepEqual(late, {captured: 0, loudest: 0});
  assert.deepEqual(page.errors, []);
  await page.close();
});
