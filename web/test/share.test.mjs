// "Share this quiz": a quiz written in one browser comes as a link to another, fresh one, where the
// author's part is typed by the page and the taker answers from the first question on, on the screens
// the headless runner shows for the same keys. Links that are no quiz give a message and a normal run.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import zlib from 'node:zlib';
import {after, before, test} from 'node:test';

import {launch} from './browser.mjs';
import {headlessRun, siteDir, startRun, waitForEnd} from './fixture.mjs';
import {parseKeyScript, typeKeyScript} from './key-script.mjs';
import {serve} from './server.mjs';

// Two questions; the title and a choice hold commas, so they are typed in quotation marks.
const kAuthoring = '2\n"Capitals, of Europe"\nWhat is the capital of France?\nLyon\nParis\nNice\n2\n' +
                   'And of Italy?\nRome\nMilan\n"Turin, or not\n1\n';
const kTaking = 'k2\nk3\nkkk';

let server, browser, reference;

before(async () => {
  reference = headlessRun(`${kAuthoring}${kTaking}`);
  server = await serve(siteDir, reference.dir);
  browser = await launch();
});

after(async () => {
  if (browser) await browser.close();
  if (server) server.close();
});

// A page of its own browser context (nothing shared with another page: no storage, no clipboard), at the
// headless runner's clock; the clock goes in the query, before the fragment.
async function openInFreshContext(link) {
  const context = await browser.createBrowserContext();
  await context.overridePermissions(server.url, ['clipboard-read', 'clipboard-write', 'clipboard-sanitized-write']);
  const page = await context.newPage();
  page.errors = [];
  page.on('pageerror', error => page.errors.push(String(error)));
  page.on('console', message => { if (message.type() === 'error') page.errors.push(message.text()); });
  await page.setViewport({width: 1024, height: 800});
  const url = new URL(link);
  url.search = '?clock=12:00:00.00';
  await page.goto(url.href, {waitUntil: 'load'});
  return {page, context};
}

function pictures(page) {
  return page.evaluate(() => Promise.all(askalot.checkpoints.map(async c => `${c.event} ${await c.picture}`)));
}

// The headless runner's snapshots as the page hashes pictures.
function referencePictures(page) {
  return page.evaluate(async count => {
    const hashes = [];
    for (let i = 1; i <= count; i++) {
      const response = await fetch(`/reference/${String(i).padStart(4, '0')}.png`);
      hashes.push(askalot.pictureHash(await createImageBitmap(await response.blob(),
                                                              {colorSpaceConversion: 'none', premultiplyAlpha: 'none'})));
    }
    return hashes;
  }, reference.manifest.length);
}

// From the first question on: the first line read after the intro's key.
function fromFirstQuestion(events) {
  const intro = events.findIndex(e => e.startsWith('key'));
  return events.slice(events.findIndex((e, i) => i > intro && e.startsWith('line')));
}

test('a quiz shared as a link is taken in a fresh browser without typing its author\'s part', async () => {
  const author = await openInFreshContext(server.url);
  await startRun(author.page);
  await typeKeyScript(author.page, parseKeyScript(`<wait 26000>${kAuthoring}`));
  await author.page.waitForSelector('#share-quiz:not([hidden])');
  await author.page.click('#share-quiz');
  await author.page.waitForSelector('#share:not([hidden])');
  const link = await author.page.$eval('#share-link', input => input.value);
  assert.match(link, /^http:\/\/127\.0\.0\.1:\d+\/#quiz=[A-Za-z0-9_-]+$/);
  assert.equal(await author.page.evaluate(() => navigator.clipboard.readText()), link);
  assert.equal(await author.page.$eval('#share-note', e => e.textContent), 'Copied, the link to this quiz:');
  console.log(`a two-question link: ${link.length} characters`);
  assert.deepEqual(author.page.errors, []);
  await author.context.close();

  const taker = await openInFreshContext(link);
  assert.equal(await taker.page.$eval('#status', e => e.textContent),
               'Click or press a key to take the quiz you were sent.');
  await startRun(taker.page, {recordPictures: true});
  assert.match(await taker.page.$eval('#status', e => e.textContent), /^The quiz "Capitals, of Europe" is typed for you/);
  // The taker's first key is for the intro, once the author's part is typed.
  await typeKeyScript(taker.page, parseKeyScript(kTaking));
  await waitForEnd(taker.page);
  assert.equal(await taker.page.evaluate(() => askalot.status), 0);

  const expected = (await referencePictures(taker.page)).map((hash, i) => `${reference.manifest[i].event} ${hash}`);
  const shown = await pictures(taker.page);
  const taken = fromFirstQuestion(shown);
  assert.ok(taken.length >= 6, taken.join('\n'));
  assert.deepEqual(taken, fromFirstQuestion(expected));
  assert.deepEqual(taker.page.errors, []);
  await taker.context.close();
});

function linkOfBytes(bytes) {
  return `${server.url}#quiz=${zlib.deflateRawSync(Buffer.from(bytes)).toString('base64url')}`;
}

// The bytes of a link: the form, then texts with their lengths and answers as bytes 1 to 3.
function quizBytes(...parts) {
  const bytes = [1];
  for (const part of parts) {
    if (typeof part === 'number') bytes.push(part);
    else bytes.push(part.length, ...Buffer.from(part, 'latin1'));
  }
  return bytes;
}

// Ten questions of the length a teacher writes, and choices of a few words.
const kLongQuiz = [
  ['Which river flows through Budapest, Vienna and Belgrade on its way to the Black Sea?',
   'The Rhine, through the Alps', 'The Danube, from the Black Forest', 'The Vistula, through Krakow', 2],
  ['In which year did the first person walk on the Moon, during the mission called Apollo 11?',
   'In 1965, before the Gemini flights', 'In 1969, in the month of July', 'In 1972, on the last mission', 2],
  ['What is the name of the longest bone in the human body, which runs from the hip to the knee?',
   'The femur, or thigh bone', 'The tibia, or shin bone', 'The humerus, in the upper arm', 1],
  ['Which element has the chemical symbol Fe, and makes up most of the core of the Earth?',
   'Lead, a soft grey metal', 'Fluorine, a pale yellow gas', 'Iron, a metal that rusts', 3],
  ['Who wrote the play in which a Danish prince asks whether it is better to be or not to be?',
   'Christopher Marlowe', 'William Shakespeare', 'Ben Jonson, his friend', 2],
  ['How many sides does a regular hexagon have, the shape of the cells that bees build in a hive?',
   'Five sides, as a pentagon', 'Six sides, all of one length', 'Eight sides, as a stop sign', 2],
  ['Which planet of our solar system has the most moons known today, more than eighty of them?',
   'Saturn, with its rings', 'Mars, the red planet', 'Venus, the brightest', 1],
  ['What is the largest desert on Earth that is hot, and which covers much of North Africa?',
   'The Gobi, in Mongolia', 'The Kalahari, in the south', 'The Sahara, across the north', 3],
  ['Which painter cut off part of his own ear, and painted the famous Sunflowers in Arles?',
   'Vincent van Gogh', 'Paul Gauguin, his friend', 'Claude Monet, at Giverny', 1],
  ['What is the freezing point of pure water at sea level, on the scale that Celsius devised?',
   'Zero degrees', 'Thirty-two degrees', 'One hundred degrees', 1],
];

const kDamaged = [
  {what: 'not base64url', fragment: '#quiz=ab!cd', message: /it is damaged/},
  {what: 'not deflated', fragment: `#quiz=${Buffer.from('Capitals').toString('base64url')}`, message: /it is damaged/},
  {what: 'cut short', link: () => linkOfBytes(quizBytes('1', 'Capitals', 'Paris?', 'Yes', 'No', 'Maybe', 1)).slice(0, -6),
   message: /it is damaged|the link ends/},
  {what: 'another form', link: () => linkOfBytes([7, 1, 49]), message: /of a form this page does not know/},
  {what: 'an answer of 4', link: () => linkOfBytes(quizBytes('1', 'T', 'Q', 'a', 'b', 'c', 4)),
   message: /the answer of question 1 is not 1, 2 or 3/},
  {what: 'RESTART as a question', link: () => linkOfBytes(quizBytes('1', 'T', 'RESTART', 'a', 'b', 'c', 1)),
   message: /question 1 is RESTART/},
  {what: 'a text the field rules change', link: () => linkOfBytes(quizBytes('1', ' T', 'Q', 'a', 'b', 'c', 1).map(
                                                                     (b, i) => (i === 4 ? 0x22 : b))),
   message: /the title is no text that Askalot could have taken/},
  {what: 'two questions for a count of one', link: () => linkOfBytes(quizBytes('1', 'T', 'Q', 'a', 'b', 'c', 1, 'Q2')),
   message: /the link goes on after the last question/},
  {what: 'no quiz at all', fragment: '#chapter-2', message: /it holds no quiz/},
];

for (const damaged of kDamaged) {
  test(`a link with ${damaged.what} gives a message and a normal run`, async () => {
    const link = damaged.link ? damaged.link() : `${server.url}${damaged.fragment}`;
    const {page, context} = await openInFreshContext(link);
    await startRun(page);
    const status = await page.$eval('#status', e => e.textContent);
    assert.match(status, /^The link you opened is no quiz Askalot can take: .*\. Askalot runs as usual\.$/);
    assert.match(status, damaged.message);
    // A normal run takes the user's keys: a key ends the first sleep (from 2.7 s to 4.7 s) at once.
    await page.waitForFunction(() => askalot.checkpoints.length >= 1);
    await page.keyboard.press('x');
    await page.waitForFunction(() => askalot.checkpoints.length >= 2);
    assert.ok(await page.evaluate(() => askalot.checkpoints[1].seconds) < 4.5);
    assert.deepEqual(page.errors, []);
    await context.close();
  });
}

test('a ten-question quiz with long texts makes a link under 2,000 characters, typed and taken in the page', async () => {
  const link = linkOfBytes(quizBytes('10', 'General knowledge, for class 4b',
                                     ...kLongQuiz.flatMap(([text, a, b, c, answer]) => [text, a, b, c, answer])));
  const {page, context} = await openInFreshContext(link);
  await startRun(page, {recordPictures: true});
  const taking = `k${'1\nk'.repeat(10)}kk`;
  await typeKeyScript(page, parseKeyScript(taking));
  await waitForEnd(page, 120000);
  // The page that took it offers the same link, made by the page.
  await page.click('#share-quiz');
  await page.waitForSelector('#share:not([hidden])');
  const offered = await page.$eval('#share-link', input => input.value);
  console.log(`a ten-question link: ${offered.length} characters (deflated by node: ${link.length})`);
  const typing = await page.evaluate(() => {
    const lines = askalot.checkpoints.filter(c => c.event === 'line');
    const intro = askalot.checkpoints.find(c => c.event === 'sleep' && c.seconds > lines[0].seconds);
    return intro.seconds - lines[0].seconds;
  });
  console.log(`its author's part typed in ${typing.toFixed(1)} s`);
  assert.ok(offered.length < 2000, `${offered.length} characters`);
  const quizOf = url => zlib.inflateRawSync(Buffer.from(new URL(url).hash.slice('#quiz='.length), 'base64url'));
  assert.ok(quizOf(offered).equals(quizOf(link)));
  // The page typed what the program took: its saved keys replay to its screens.
  const saved = headlessRun(await page.evaluate(() => askalot.saveRun.keys()));
  const expected = await page.evaluate(async snapshots => Promise.all(snapshots.map(async ({event, png}) => {
    const bytes = Uint8Array.from(atob(png), character => character.charCodeAt(0));
    const bitmap = await createImageBitmap(new Blob([bytes], {type: 'image/png'}),
                                           {colorSpaceConversion: 'none', premultiplyAlpha: 'none'});
    return `${event} ${askalot.pictureHash(bitmap)}`;
  })), saved.manifest.map(c => ({event: c.event, png: fs.readFileSync(path.join(saved.dir, c.png)).toString('base64')})));
  assert.deepEqual(await pictures(page), expected);
  assert.deepEqual(page.errors, []);
  await context.close();
});
