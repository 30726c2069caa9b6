// The runner's videos in Chromium's <video>: a jump of the slider to the middle of each checkpoint that stays
// shows that checkpoint's screen (within the lossy codecs' limits), as playing from the start does.
import assert from 'node:assert/strict';
import {spawnSync} from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import {after, before, test} from 'node:test';

import {setUp} from './fixture.mjs';

// The bursts, the title flashes and the first notes of the jingle: still screens after moving ones.
const kKeys = '<wait 7500><Ctrl+Break>';
// Mean difference per channel, over a picture shrunk to 320 x 240, that a lossy frame of the right screen
// stays within; another screen of the run lies far beyond it.
const kLargestMeanDifference = 6;

const headless = path.resolve(process.env.ASKALOT_HEADLESS || 'build/askalot-headless');
let session, dir, manifest;

// The runner's outputs and its two videos of the run, in one folder served under /reference/.
function record() {
  const out = fs.mkdtempSync(path.join(os.tmpdir(), 'askalot-video-seek-'));
  fs.writeFileSync(path.join(out, 'keys.txt'), kKeys);
  fs.writeFileSync(path.join(out, 'blank.html'), '<!doctype html><link rel="icon" href="data:,"><title>videos</title>');
  for (const video of ['run.mp4', 'run.webm']) {
    const run = spawnSync(headless, ['--keys', path.join(out, 'keys.txt'), '--out', out, '--video',
                                     path.join(out, video)], {encoding: 'utf8'});
    if (run.status !== 3) throw new Error(`askalot-headless: status ${run.status} ${run.stderr}`);
  }
  const lines = fs.readFileSync(path.join(out, 'manifest.jsonl'), 'utf8').split('\n').filter(line => line !== '');
  return {out, manifest: lines.map(line => JSON.parse(line))};
}

before(async () => {
  ({out: dir, manifest} = record());
  session = await setUp(dir);
});

after(async () => {
  if (session) await session.close();
  if (dir) fs.rmSync(dir, {recursive: true, force: true});
});

// The middle of each stretch of two frames or more between checkpoints, with the snapshot on show then.
function stillMoments() {
  const moments = [];
  for (let i = 0; i + 1 < manifest.length; ++i) {
    if (manifest[i + 1].t - manifest[i].t < 2 / 60) continue;
    moments.push({t: (manifest[i].t + manifest[i + 1].t) / 2, png: manifest[i].png});
  }
  return moments;
}

// In the page: the video from a blob (seekable without a server's ranges), each jump awaited, the frame and
// the snapshot both drawn at 320 x 240 and compared.
async function jumpAndCompare(video, moments) {
  const blob = await (await fetch(`/reference/${video}`)).blob();
  const element = document.createElement('video');
  element.muted = true;
  element.src = URL.createObjectURL(blob);
  document.body.append(element);
  await new Promise((resolve, reject) => {
    element.oncanplay = resolve;
    element.onerror = () => reject(new Error(`${video}: ${element.error && element.error.message}`));
  });
  const pixelsOf = source => {
    const canvas = document.createElement('canvas');
    canvas.width = 320;
    canvas.height = 240;
    const context = canvas.getContext('2d', {willReadFrequently: true});
    context.drawImage(source, 0, 0, 320, 240);
    return context.getImageData(0, 0, 320, 240).data;
  };
  const differences = [];
  for (const moment of moments) {
    element.currentTime = moment.t;
    await new Promise(resolve => { element.onseeked = resolve; });
    const frame = pixelsOf(element);
    const snapshot = new Image();
    snapshot.src = `/reference/${moment.png}`;
    await snapshot.decode();
    const expected = pixelsOf(snapshot);
    let sum = 0;
    for (let i = 0; i < frame.length; i += 4) {
      sum += Math.abs(frame[i] - expected[i]) + Math.abs(frame[i + 1] - expected[i + 1]) +
             Math.abs(frame[i + 2] - expected[i + 2]);
    }
    differences.push({t: moment.t, png: moment.png, shownAt: element.currentTime, mean: sum / (frame.length / 4 * 3)});
  }
  return differences;
}

for (const video of ['run.mp4', 'run.webm']) {
  test(`a jump in ${video} shows the screen on show then`, async () => {
    const moments = stillMoments();
    assert.ok(moments.length >= 10, `${moments.length} still moments`);
    const page = await session.open(undefined, undefined, `${session.url}reference/blank.html`);
    const differences = await page.evaluate(jumpAndCompare, video, moments);
    for (const d of differences) {
      assert.ok(d.mean <= kLargestMeanDifference,
                `a jump to ${d.t.toFixed(3)} s (${d.shownAt}) differs from ${d.png} by ${d.mean.toFixed(1)} on average`);
    }
    assert.deepEqual(page.errors, []);
    await page.close();
  });
}
