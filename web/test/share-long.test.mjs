// A ten-question quiz with long texts shared: its link stays under 2,000 characters, the page types its
// author's part, and the keys the page saves of that run replay to its screens in the headless runner.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import zlib from 'node:zlib';
import {after, before, test} from 'node:test';

import {headlessRun, startRun, waitForEnd} from './fixture.mjs';
import {parseKeyScript, typeKeyScript} from './key-script.mjs';
import {pictures, quizBytes, setUpSharing} from './share-session.mjs';

let session;

before(async () => { session = await setUpSharing(); });

after(() => session && session.close());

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

test('a ten-question quiz with long texts makes a link under 2,000 characters, typed and taken in the page', async () => {
  const link = session.linkOfBytes(quizBytes('10', 'General knowledge, for class 4b',
                                     ...kLongQuiz.flatMap(([text, a, b, c, answer]) => [text, a, b, c, answer])));
  const {page, context} = await session.openInFreshContext(link);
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
