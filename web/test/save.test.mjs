// "Save video" and "Save keys" after a whole one-question quiz: the keys replayed by askalot-headless give
// the same snapshots, byte for byte, at every key and line wait as the keys typed; the video has picture
// and sound, lasts the run, shows the screens of the key waits and plays the tones at their pitches, and
// its sound has no gaps where the page's audio context rested, so that Chromium's player plays the tones
// after a rest at their moments.
import assert from 'node:assert/strict';
import {execFileSync} from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import {after, before, test} from 'node:test';

import {launch} from './browser.mjs';
import {headlessRun, siteDir, startRun, waitForEnd} from './fixture.mjs';
import {parseKeyScript, runSeconds, typeKeyScript} from './key-script.mjs';
import {serve} from './server.mjs';
import {kQueueTickSeconds, tonesOfSamples, tonesOfSoundLog} from './sound-match.mjs';

// The count typed ahead in the notes screen's sleep; a while at some key waits, for the video's stills.
const kKeys = '<wait 26000>1\nCapitals\n<wait 1500>What is the capital of France?\nParis\nRome\nBerlin\n1\n' +
              '<wait 4500>k<wait 1200>1\n<wait 2000>k<wait 2000>k<wait 6000>k';

let server, browser, downloads, run;

// The downloaded file whose name matches, once it is whole (Chromium writes it under another name first).
function waitForFile(pattern, timeout = 20000) {
  const until = Date.now() + timeout;
  return new Promise((resolve, reject) => {
    const look = () => {
      const name = fs.readdirSync(downloads).find(name => pattern.test(name));
      if (name) return resolve(path.join(downloads, name));
      if (Date.now() > until) return reject(new Error(`no ${pattern} in ${downloads}`));
      setTimeout(look, 100);
    };
    look();
  });
}

before(async () => {
  downloads = fs.mkdtempSync(path.join(os.tmpdir(), 'askalot-saved-'));
  // The saved files are served under /reference/, for a page of that folder to play them.
  fs.writeFileSync(path.join(downloads, 'blank.html'), '<!doctype html><link rel="icon" href="data:,"><title>saved</title>');
  server = await serve(siteDir, downloads);
  browser = await launch();
  const cdp = await browser.target().createCDPSession();
  await cdp.send('Browser.setDownloadBehavior', {behavior: 'allow', downloadPath: downloads});
  const page = await browser.newPage();
  page.errors = [];
  page.on('pageerror', error => page.errors.push(String(error)));
  await page.setViewport({width: 1024, height: 800});
  await page.goto(`${server.url}?clock=12:00:00.00`, {waitUntil: 'load'});
  await startRun(page);
  run = {};
  const presses = [];
  // The video of the run so far, saved at the intro's key wait.
  const savedMidway = parseKeyScript(kKeys).findIndex(press => press.wait === 4500);
  await typeKeyScript(page, parseKeyScript(kKeys), async index => {
    presses.push(await runSeconds(page));
    if (index !== savedMidway) return;
    run.midwayAt = await runSeconds(page);
    await page.click('#save-video');
    run.midway = await waitForFile(/^askalot-run-\d+s\.webm$/);
  });
  await waitForEnd(page);
  await page.click('#save-keys');
  await page.click('#save-video');
  Object.assign(run, await page.evaluate(() => ({
    checkpoints: askalot.checkpoints.map(c => ({event: c.event, seconds: c.seconds})),
    // From the start of the recording to the program's clock.
    clockAfterRecording: (askalot.module.clockOrigin - askalot.saveRun.startedAt()) / 1000,
    status: document.getElementById('status').textContent,
  })));
  run.presses = presses;
  run.errors = page.errors;
  run.keys = await waitForFile(/^askalot-12\.00\.00\.00\.keys$/);
  const midway = path.basename(run.midway);
  run.video = await waitForFile(new RegExp(`^(?!${midway})askalot-run-\\d+s\\.webm$`));
  await page.close();
  run.player = await browser.newPage();
  run.player.errors = [];
  run.player.on('pageerror', error => run.player.errors.push(String(error)));
  await run.player.goto(`${server.url}reference/blank.html`, {waitUntil: 'load'});
});

after(async () => {
  if (browser) await browser.close();
  if (server) server.close();
});

function snapshotsAtWaits(reference) {
  return reference.manifest.filter(c => c.event === 'key' || c.event === 'line')
      .map(c => ({event: c.event, png: fs.readFileSync(path.join(reference.dir, c.png))}));
}

test('the saved keys replay to the same snapshots at every key and line wait', () => {
  assert.deepEqual(run.errors, []);
  const saved = fs.readFileSync(run.keys, 'utf8');
  const typed = snapshotsAtWaits(headlessRun(kKeys));
  const replayed = snapshotsAtWaits(headlessRun(saved));
  assert.equal(replayed.length, typed.length);
  for (const [i, snapshot] of typed.entries()) {
    assert.equal(replayed[i].event, snapshot.event, `wait ${i}`);
    assert.ok(replayed[i].png.equals(snapshot.png), `wait ${i} (${snapshot.event}): the snapshots differ`);
  }
});

function probe(file) {
  return JSON.parse(execFileSync('ffprobe', ['-v', 'error', '-show_streams', '-show_format', '-of', 'json', file]));
}

// The picture on show at `seconds` of the video, decoded from its start, as RGB: the last frame that began
// by then (ffmpeg's -ss after the input gives the first that begins after it).
function pictureAt(file, seconds) {
  const frames = execFileSync('ffprobe', ['-v', 'error', '-select_streams', 'v', '-show_entries', 'frame=pts_time',
                                          '-of', 'csv=p=0', file], {encoding: 'utf8'})
                     .split('\n').filter(line => line !== '').map(Number);
  const shown = frames.filter(t => t <= seconds).at(-1);
  return execFileSync('ffmpeg', ['-v', 'error', '-i', file, '-ss', (shown - 0.0005).toFixed(4), '-frames:v', '1',
                                 '-f', 'rawvideo', '-pix_fmt', 'rgb24', '-'], {maxBuffer: 1 << 24});
}

// A snapshot's RGB enlarged to 1280x960: a 640x480 screen doubled, as the recording's canvas draws it.
function enlarged(png) {
  const rgb = execFileSync('ffmpeg', ['-v', 'error', '-i', png, '-f', 'rawvideo', '-pix_fmt', 'rgb24', '-'],
                           {maxBuffer: 1 << 24});
  const out = Buffer.alloc(1280 * 960 * 3);
  for (let y = 0; y < 960; y++) {
    for (let x = 0; x < 1280; x++) rgb.copy(out, (y * 1280 + x) * 3, ((y >> 1) * 640 + (x >> 1)) * 3, ((y >> 1) * 640 + (x >> 1)) * 3 + 3);
  }
  return out;
}

// How far a decoded picture is from the expected one in the levels of video (as the runner's video tests
// measure): the brightness of each pixel, and the colour of each 2x2 block.
function videoDistance(decoded, expected) {
  const kr = 0.2126, kb = 0.0722;
  const luma = (p, i) => kr * p[i] + (1 - kr - kb) * p[i + 1] + kb * p[i + 2];
  let lumaError = 0, chromaError = 0;
  for (let i = 0; i < expected.length; i += 3) {
    lumaError = Math.max(lumaError, Math.abs(luma(decoded, i) - luma(expected, i)) * 219 / 255);
  }
  const block = (p, x, y) => {
    const sum = [0, 0, 0];
    for (const [dx, dy] of [[0, 0], [1, 0], [0, 1], [1, 1]]) {
      for (let c = 0; c < 3; c++) sum[c] += p[((y + dy) * 1280 + x + dx) * 3 + c] / 4;
    }
    const l = kr * sum[0] + (1 - kr - kb) * sum[1] + kb * sum[2];
    return [224 * (sum[2] - l) / (2 * (1 - kb)) / 255, 224 * (sum[0] - l) / (2 * (1 - kr)) / 255];
  };
  for (let y = 0; y < 960; y += 2) {
    for (let x = 0; x < 1280; x += 2) {
      const [cb1, cr1] = block(decoded, x, y), [cb2, cr2] = block(expected, x, y);
      chromaError = Math.max(chromaError, Math.abs(cb1 - cb2), Math.abs(cr1 - cr2));
    }
  }
  return {luma: lumaError, chroma: chromaError};
}

test('the saved video has picture and sound and lasts the run', () => {
  const info = probe(run.video);
  const video = info.streams.find(s => s.codec_type === 'video');
  const audio = info.streams.find(s => s.codec_type === 'audio');
  assert.deepEqual([video.codec_name, video.width, video.height], ['vp9', 1280, 960]);
  assert.equal(audio.codec_name, 'opus');
  const runLength = run.checkpoints.at(-1).seconds + run.clockAfterRecording;
  const duration = Number(info.format.duration);
  console.log(`the saved video: ${fs.statSync(run.video).size} bytes, ${duration} s for a run of ${runLength.toFixed(3)} s`);
  assert.ok(Math.abs(duration - runLength) < 1, `${duration} s for a run of ${runLength} s`);
});

test('the saved video shows the key-wait screens', () => {
  const reference = headlessRun(fs.readFileSync(run.keys, 'utf8'));
  let stills = 0;
  for (const [i, checkpoint] of run.checkpoints.entries()) {
    if (checkpoint.event !== 'key' && checkpoint.event !== 'line') continue;
    const nextPress = run.presses.find(t => t > checkpoint.seconds);
    if (nextPress === undefined || nextPress - checkpoint.seconds < 0.5) continue;
    const at = checkpoint.seconds + run.clockAfterRecording + 0.25;
    const distance = videoDistance(pictureAt(run.video, at), enlarged(path.join(reference.dir, reference.manifest[i].png)));
    assert.ok(distance.luma <= 24 && distance.chroma <= 24,
              `the ${checkpoint.event} wait at ${checkpoint.seconds.toFixed(2)} s: ${JSON.stringify(distance)}`);
    stills++;
  }
  assert.ok(stills >= 5, `${stills} stills`);
});

// A picture (a file, or 1280x960 RGB) shrunk to 320x240 as RGB, by one filter for both.
function shrunk(picture) {
  const input = Buffer.isBuffer(picture) ? ['-f', 'rawvideo', '-pix_fmt', 'rgb24', '-s', '1280x960', '-i', '-']
                                         : ['-i', picture];
  return execFileSync('ffmpeg', ['-v', 'error', ...input, '-vf', 'scale=320:240', '-f', 'rawvideo', '-pix_fmt', 'rgb24',
                                 '-'], {input: Buffer.isBuffer(picture) ? picture : undefined, maxBuffer: 1 << 24});
}

test('the saved video ends on the screen the run ends with', () => {
  const reference = headlessRun(fs.readFileSync(run.keys, 'utf8'));
  const [lastWait, end] = reference.manifest.slice(-2);
  assert.equal(end.event, 'exit');
  const last = shrunk(pictureAt(run.video, Number(probe(run.video).format.duration)));
  const meanDifference = png => {
    const expected = shrunk(path.join(reference.dir, png));
    let sum = 0;
    for (let i = 0; i < expected.length; i++) sum += Math.abs(last[i] - expected[i]);
    return sum / expected.length;
  };
  // The start-up screen (640x400, stretched to 4:3 as the snapshot is here) differs from the last key wait's
  // screen in a few rows of text: the last picture is far nearer the one than the other.
  const fromEnd = meanDifference(end.png), fromLastWait = meanDifference(lastWait.png);
  assert.ok(fromEnd < fromLastWait / 2, `${fromEnd} from the end's screen, ${fromLastWait} from the last key wait's`);
});

test('the saved video plays the tones at their pitches', () => {
  const samples = execFileSync('ffmpeg', ['-v', 'error', '-i', run.video, '-vn', '-ac', '1', '-ar', '48000', '-f', 'f32le', '-'],
                               {maxBuffer: 1 << 28});
  const heard = tonesOfSamples(new Float32Array(samples.buffer, samples.byteOffset, samples.length / 4));
  const logged = tonesOfSoundLog(headlessRun(fs.readFileSync(run.keys, 'utf8')).sound);
  const describe = tones => tones.map(t => `${t.freq.toFixed(1)} Hz ${(t.seconds * 1000).toFixed(0)} ms`).join('\n');
  // Each tone of the log, in order, among the tones heard.
  let from = 0;
  for (const tone of logged) {
    const found = heard.findIndex((h, i) => i >= from && Math.abs(h.freq - tone.freq) <= Math.max(1, tone.freq * 0.01));
    assert.ok(found >= 0, `${tone.freq} Hz after tone ${from} not heard:\n${describe(heard)}\nlogged:\n${describe(logged)}`);
    from = found + 1;
  }
});

test('a video saved during the run lasts the run so far and ends on its screen', () => {
  const info = probe(run.midway);
  assert.deepEqual(info.streams.map(s => s.codec_name).sort(), ['opus', 'vp9']);
  const duration = Number(info.format.duration);
  const soFar = run.midwayAt + run.clockAfterRecording;
  console.log(`saved midway: ${fs.statSync(run.midway).size} bytes, ${duration} s of ${soFar.toFixed(3)} s so far`);
  assert.ok(Math.abs(duration - soFar) < 1, `${duration} s for ${soFar} s so far`);
  // The intro's key prompt, as in the whole video.
  const last = pictureAt(run.midway, duration);
  assert.ok(videoDistance(last, pictureAt(run.video, soFar)).luma <= 24);
});

// Each sound packet's start and end in the file, in seconds, as ffprobe reads them.
function soundPackets(file) {
  return execFileSync('ffprobe', ['-v', 'error', '-select_streams', 'a', '-show_entries', 'packet=pts_time,duration_time',
                                  '-of', 'csv=p=0', file], {encoding: 'utf8'})
      .split('\n').filter(line => line !== '').map(line => line.split(',').map(Number))
      .map(([start, duration]) => ({start, end: start + duration}));
}

test('the saved videos\' sound has no gaps', () => {
  // The recorder's stamps wander by some milliseconds from packet to packet, and drift a little from the
  // packets' lengths over a long sound; a rest left a gap of a second or more.
  const kLargestGap = 0.05;
  for (const file of [run.video, run.midway]) {
    const packets = soundPackets(file);
    const gaps = packets.slice(1).map((packet, i) => ({at: packets[i].end, length: packet.start - packets[i].end}))
                     .filter(gap => gap.length > kLargestGap);
    assert.deepEqual(gaps, [], `${path.basename(file)}: gaps in the sound`);
  }
});

// In the page: the video played in Chromium's <video> from `from` seconds, its sound taken by the audio
// graph; the moment on the video's clock of the first sound after half a second of quiet.
async function soundAfterQuiet(url, from, until) {
  const element = document.createElement('video');
  element.src = URL.createObjectURL(await (await fetch(url)).blob());
  document.body.append(element);
  await new Promise((resolve, reject) => {
    element.oncanplay = resolve;
    element.onerror = () => reject(new Error(`${url}: ${element.error && element.error.message}`));
  });
  element.currentTime = from;
  await new Promise(resolve => { element.onseeked = resolve; });
  const context = new AudioContext({sampleRate: 48000});
  const listener = context.createScriptProcessor(256, 2, 1);
  context.createMediaElementSource(element).connect(listener);
  listener.connect(context.destination);
  let quiet = 0, heard = null;
  listener.onaudioprocess = event => {
    const samples = event.inputBuffer.getChannelData(0);
    for (let i = 0; i < samples.length && heard === null; i++) {
      if (Math.abs(samples[i]) < 0.05) {
        quiet++;
      } else if (quiet >= context.sampleRate / 2) {
        heard = element.currentTime - (samples.length - i) / context.sampleRate;
      } else {
        quiet = 0;
      }
    }
  };
  await element.play();
  await new Promise(resolve => {
    const look = () => (heard !== null || element.currentTime >= until ? resolve() : setTimeout(look, 20));
    look();
  });
  element.pause();
  await context.close();
  element.remove();
  return heard;
}

test('the saved video plays the tones after a rest at their moments', async () => {
  // The page's sound reaches its recording about a tenth of a second after the program's clock says, and a
  // little later after a rest, as the context wakes; a player that closed the rest's gap plays it seconds early.
  const kEarliest = -0.05, kLatest = 0.3;
  const reference = headlessRun(fs.readFileSync(run.keys, 'utf8'));
  const tones = tonesOfSoundLog(reference.sound).map(tone => ({...tone, start: tone.tick * kQueueTickSeconds}));
  // The tones after two seconds of quiet (the context rests after one) whose last checkpoint before them is
  // timed by the program, not by a key: their moment in the page is that checkpoint's plus the runner's gap.
  const afterRests = tones.flatMap((tone, i) => {
    const soundBefore = i === 0 ? 0 : tones[i - 1].start + tones[i - 1].seconds;
    const index = reference.manifest.findLastIndex(c => c.tick * kQueueTickSeconds <= tone.start);
    const checkpoint = reference.manifest[index];
    if (tone.start - soundBefore < 2 || !['pause', 'sleep'].includes(checkpoint.event)) return [];
    const inPage = run.checkpoints[index].seconds + tone.start - checkpoint.t;
    return [{from: Math.max(0, soundBefore - 0.5), at: inPage + run.clockAfterRecording}];
  });
  assert.ok(afterRests.length >= 2, `${afterRests.length} tones after a rest`);
  const url = `/reference/${path.basename(run.video)}`;
  for (const tone of afterRests) {
    const heard = await run.player.evaluate(soundAfterQuiet, url, tone.from, tone.at + 1);
    console.log(`a tone after a rest: at ${tone.at.toFixed(3)} s, heard at ${heard} s`);
    assert.ok(heard !== null && heard - tone.at >= kEarliest && heard - tone.at <= kLatest,
              `the tone at ${tone.at.toFixed(3)} s of the video, played from ${tone.from.toFixed(3)} s, is heard at ${heard} s`);
  }
  assert.deepEqual(run.player.errors, []);
});
