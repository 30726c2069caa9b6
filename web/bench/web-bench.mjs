// The page's figures: transfer size, load to the first picture, the browser's processor use at a line
// input against an empty page, key press to canvas change, and the opening's length against the headless
// runner's manifest. Prints each against its goal and writes build-web/web-bench-results.md.
import fs from 'node:fs';
import path from 'node:path';
import zlib from 'node:zlib';

import {headlessRun, setUp, siteDir, startRun, waitForCheckpoints} from '../test/fixture.mjs';

const kClockTicksPerSecond = 100;  // /proc's user and system times
const kMeasureSeconds = 10;
const sleep = ms => new Promise(resolve => setTimeout(resolve, ms));

function transferSize() {
  let total = 0;
  for (const name of fs.readdirSync(siteDir)) {
    total += zlib.gzipSync(fs.readFileSync(path.join(siteDir, name)), {level: 9}).length;
  }
  return total;
}

// The processor time of a process and all its descendants, in seconds.
function processTreeSeconds(rootPid) {
  const stats = new Map();
  for (const entry of fs.readdirSync('/proc')) {
    if (!/^\d+$/.test(entry)) continue;
    try {
      const text = fs.readFileSync(`/proc/${entry}/stat`, 'utf8');
      const fields = text.slice(text.lastIndexOf(')') + 2).split(' ');
      stats.set(Number(entry), {parent: Number(fields[1]), ticks: Number(fields[11]) + Number(fields[12])});
    } catch { /* gone meanwhile */ }
  }
  const inTree = pid => {
    for (let p = pid; p > 1; p = stats.get(p)?.parent ?? 0) if (p === rootPid) return true;
    return false;
  };
  let ticks = 0;
  for (const [pid, stat] of stats) if (inTree(pid)) ticks += stat.ticks;
  return ticks / kClockTicksPerSecond;
}

// The share of a core the browser takes over 10 s: the median of three such spans, since the browser
// now and then does work of its own (a collection, its housekeeping) that belongs to no page.
async function coreShare(browserPid) {
  const shares = [];
  for (let i = 0; i < 3; i++) {
    const before = processTreeSeconds(browserPid);
    await sleep(kMeasureSeconds * 1000);
    shares.push((processTreeSeconds(browserPid) - before) / kMeasureSeconds);
  }
  return shares.sort((a, b) => a - b)[1];
}

// Every putImageData on the page, timed, and every key event's time stamp.
const kRecorder = () => {
  window.pictureTimes = [];
  window.keyTimes = [];
  const put = CanvasRenderingContext2D.prototype.putImageData;
  CanvasRenderingContext2D.prototype.putImageData = function (...args) {
    put.apply(this, args);
    window.pictureTimes.push(performance.now());
  };
  document.addEventListener('keydown', event => window.keyTimes.push(event.timeStamp), true);
};

function percentile(sorted, p) { return sorted[Math.min(sorted.length - 1, Math.floor(sorted.length * p))]; }

const reference = headlessRun('');
const session = await setUp();
const browserPid = session.browserPid;
const figures = [];
const report = (what, value, goal) => {
  figures.push({what, value, goal});
  console.log(`${what}: ${value}${goal ? ` (goal ${goal})` : ''}`);
};

report('transfer size, gzipped', `${(transferSize() / 1024).toFixed(1)} KB`, '<= 150 KB');

const page = await session.open({width: 1024, height: 800}, kRecorder);
await startRun(page);
await page.waitForFunction(() => window.pictureTimes.length > 0);
const load = await page.evaluate(() => ({
  clicked: askalot.startClickedAt, picture: window.pictureTimes[0],
  loaded: performance.getEntriesByType('navigation')[0].loadEventEnd,
}));
report('load to first picture (navigation to the first canvas drawing, click sent at load)',
       `${load.picture.toFixed(0)} ms (load event at ${load.loaded.toFixed(0)} ms, click to picture ${
           (load.picture - load.clicked).toFixed(0)} ms)`, '<= 300 ms');

// The opening, to the notes screen's sleep, the last checkpoint before the count prompt.
const notes = reference.manifest.findIndex(c => c.event === 'sleep' && c.seconds === 6);
await waitForCheckpoints(page, notes + 1);
const pageOpening = await page.evaluate(index => askalot.checkpoints[index].seconds, notes);
const headlessOpening = reference.manifest[notes].t;
report('opening length (to the notes screen) in the page against the headless manifest',
       `${pageOpening.toFixed(3)} s against ${headlessOpening.toFixed(3)} s (${
           ((pageOpening / headlessOpening - 1) * 100).toFixed(2)} %)`, 'within 1 %');

// The count prompt: the program waits for a key at a line input.
await page.waitForFunction(() => askalot.checkpoints.some(c => c.event === 'line') && askalot.keyWaits() > 0,
                           {timeout: 60000});
await sleep(2000);  // the sound rests after a second of nothing to play
const atLineInput = await coreShare(browserPid);

const latencies = [];
for (let i = 0; i < 60; i++) {
  const before = await page.evaluate(() => window.pictureTimes.length);
  await page.keyboard.press(i % 2 === 0 ? 'x' : 'Backspace');
  await page.waitForFunction(n => window.pictureTimes.length > n, {}, before);
  latencies.push(await page.evaluate(n => window.pictureTimes[n] - window.keyTimes[window.keyTimes.length - 1],
                                     before));
  await sleep(40);
}
latencies.sort((a, b) => a - b);
report('key press to canvas change (key event to putImageData), median / 99th percentile',
       `${percentile(latencies, 0.5).toFixed(1)} ms / ${percentile(latencies, 0.99).toFixed(1)} ms`, '<= 16.7 ms');
await page.close();

const empty = await session.open({width: 1024, height: 800}, undefined, 'about:blank');
await sleep(2000);
const emptyPage = await coreShare(browserPid);
report('browser processor use at a line input over 10 s (median of 3), against an empty page',
       `${(atLineInput * 100).toFixed(2)} % of a core against ${(emptyPage * 100).toFixed(2)} % (${
           ((atLineInput - emptyPage) * 100).toFixed(2)} points)`, 'within 0.5 % of a core');
await empty.close();
await session.close();

const out = path.join(path.dirname(siteDir), 'web-bench-results.md');
fs.writeFileSync(out, ['# The page\'s figures', '', '| What | Measured | Goal |', '|---|---|---|',
                       ...figures.map(f => `| ${f.what} | ${f.value} | ${f.goal || ''} |`), ''].join('\n'));
console.log(`written to ${out}`);
