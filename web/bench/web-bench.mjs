// The page's figures: Lighthouse's scores and timings, transfer size, load to the first picture on the first
// visit and from the browser's caches, the browser's processor use at a line input against an empty page,
// key press to canvas change, and the opening's length against the headless runner's manifest. The site is
// served as a static host serves it (serve-site.mjs). Prints each figure against its goal and writes
// build-web/web-bench-results.md.
import {execFile} from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import {fileURLToPath} from 'node:url';
import {promisify} from 'node:util';
import zlib from 'node:zlib';

import {computeMedianRun} from 'lighthouse/core/lib/median-run.js';

import {serveSite} from '../serve-site.mjs';
import {launch, openPage} from '../test/browser.mjs';
import {headlessRun, siteDir, startRun, waitForCheckpoints} from '../test/fixture.mjs';

const kClockTicksPerSecond = 100;  // /proc's user and system times
const kMeasureSeconds = 10;
const kLighthouseRuns = 3;  // its figures vary from run to run: the median run's
const sleep = ms => new Promise(resolve => setTimeout(resolve, ms));
const lighthouseCli = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../node_modules/.bin/lighthouse');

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

// Lighthouse's default run (a mid-range phone on a slow line, simulated) of the page at `url`.
async function lighthouse(url) {
  const {stdout} = await promisify(execFile)(lighthouseCli, [
    url, '--chrome-flags=--headless=new --no-sandbox', '--output=json', '--output-path=stdout', '--quiet',
  ], {env: {...process.env, CHROME_PATH: process.env.CHROMIUM || '/usr/bin/chromium'}, maxBuffer: 64 << 20});
  return JSON.parse(stdout);
}

// Navigation to the first canvas drawing, with the click that starts the run sent at the load event.
async function firstPicture(page) {
  await startRun(page);
  await page.waitForFunction(() => window.pictureTimes.length > 0);
  return page.evaluate(() => ({
    clicked: askalot.startClickedAt, picture: window.pictureTimes[0],
    loaded: performance.getEntriesByType('navigation')[0].loadEventEnd,
  }));
}
const describeLoad = load => `${load.picture.toFixed(0)} ms (load event at ${load.loaded.toFixed(0)} ms, ` +
                             `click to picture ${(load.picture - load.clicked).toFixed(0)} ms)`;

function percentile(sorted, p) { return sorted[Math.min(sorted.length - 1, Math.floor(sorted.length * p))]; }

const reference = headlessRun('');
const site = await serveSite(siteDir);
const figures = [];
const report = (what, value, goal) => {
  figures.push({what, value, goal});
  console.log(`${what}: ${value}${goal ? ` (goal ${goal})` : ''}`);
};

report('transfer size, gzipped (every file of the site)', `${(transferSize() / 1024).toFixed(1)} KB`, '<= 150 KB');

const runs = [];
for (let i = 0; i < kLighthouseRuns; i++) runs.push(await lighthouse(site.url));
const median = computeMedianRun(runs);
const scores = Object.values(median.categories).map(c => `${c.id} ${c.score.toFixed(2)}`).join(', ');
report(`Lighthouse ${median.lighthouseVersion}, default mobile run, median of ${kLighthouseRuns}: scores`, scores,
       'performance >= 0.95, the others 1.00');
const kTimings = [
  ['first-contentful-paint', ''], ['largest-contentful-paint', '<= 1.5 s'], ['total-blocking-time', ''],
  ['cumulative-layout-shift', '<= 0.01'], ['speed-index', ''],
];
for (const [id, goal] of kTimings) report(`Lighthouse: ${median.audits[id].title}`, median.audits[id].displayValue, goal);
const failed = Object.values(median.categories).flatMap(category => category.auditRefs.filter(ref => ref.weight > 0))
                   .map(ref => median.audits[ref.id]).filter(audit => audit.score !== null && audit.score < 1);
if (failed.length) console.log(`  short of full marks: ${[...new Set(failed.map(audit => audit.id))].join(', ')}`);

const browser = await launch();
const browserPid = browser.process().pid;
const open = (beforeLoad, url = site.url) => openPage(browser, url, {width: 1024, height: 800}, beforeLoad);

const cold = await open(kRecorder);
report('load to first picture, first visit (navigation to the first canvas drawing, click sent at load)',
       describeLoad(await firstPicture(cold)), '<= 300 ms');
// The next visit, once the service worker keeps the site.
await cold.waitForFunction(() => navigator.serviceWorker.controller !== null, {timeout: 10000});
await cold.close();
const page = await open(kRecorder);
report('load to first picture, from the caches (the service worker\'s, the browser\'s)',
       describeLoad(await firstPicture(page)), '<= 100 ms');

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

const empty = await open(undefined, 'about:blank');
await sleep(2000);
const emptyPage = await coreShare(browserPid);
report('browser processor use at a line input over 10 s (median of 3), against an empty page',
       `${(atLineInput * 100).toFixed(2)} % of a core against ${(emptyPage * 100).toFixed(2)} % (${
           ((atLineInput - emptyPage) * 100).toFixed(2)} points)`, 'within 0.5 % of a core');
await empty.close();
await browser.close();
await site.close();

const out = path.join(path.dirname(siteDir), 'web-bench-results.md');
fs.writeFileSync(out, ['# The page\'s figures', '', '| What | Measured | Goal |', '|---|---|---|',
                       ...figures.map(f => `| ${f.what} | ${f.value} | ${f.goal || ''} |`), ''].join('\n'));
console.log(`written to ${out}`);
