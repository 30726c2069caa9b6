// "Share this quiz": a quiz written in one browser comes as a link to another, fresh one, where the
// author's part is typed by the page and the taker answers from the first question on, on the screens
// the headless runner shows for the same keys.
import assert from 'node:assert/strict';
import {after, before, test} from 'node:test';

import {headlessRun, startRun, waitForEnd} from './fixture.mjs';
import {parseKeyScript, typeKeyScript} from './key-script.mjs';
import {pictures, setUpSharing} from './share-session.mjs';

// Two questions; the title and a choice hold commas, so they are typed in quotation marks.
const kAuthoring = '2\n"Capitals, of Europe"\nWhat is the capital of France?\nLyon\nParis\nNice\n2\n' +
                   'And of Italy?\nRome\nMilan\n"Turin, or not\n1\n';
const kTaking = 'k2\nk3\nkkk';

let session, reference;

before(async () => {
  reference = headlessRun(`${kAuthoring}${kTaking}`);
  session = await setUpSharing(reference.dir);
});

after(() => session && session.close());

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
  const author = await session.openInFreshContext(session.url);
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

  const taker = await session.openInFreshContext(link);
  assert.equal(await taker.page.$eval('#status', e => e.textContent),
               'Click, tap or press a key to take the quiz you were sent.');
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
