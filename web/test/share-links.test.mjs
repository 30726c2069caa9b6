// Links that are no quiz Askalot can take, a table of them: each gives a message in the bar and a normal
// run, one that takes the user's keys.
import assert from 'node:assert/strict';
import {after, before, test} from 'node:test';

import {startRun} from './fixture.mjs';
import {quizBytes, setUpSharing} from './share-session.mjs';

let session;

before(async () => { session = await setUpSharing(); });

after(() => session && session.close());

const kDamaged = [
  {what: 'not base64url', fragment: '#quiz=ab!cd', message: /it is damaged/},
  {what: 'not deflated', fragment: `#quiz=${Buffer.from('Capitals').toString('base64url')}`, message: /it is damaged/},
  {what: 'cut short', link: () => session.linkOfBytes(quizBytes('1', 'Capitals', 'Paris?', 'Yes', 'No', 'Maybe', 1)).slice(0, -6),
   message: /it is damaged|the link ends/},
  {what: 'another form', link: () => session.linkOfBytes([7, 1, 49]), message: /of a form this page does not know/},
  {what: 'an answer of 4', link: () => session.linkOfBytes(quizBytes('1', 'T', 'Q', 'a', 'b', 'c', 4)),
   message: /the answer of question 1 is not 1, 2 or 3/},
  {what: 'RESTART as a question', link: () => session.linkOfBytes(quizBytes('1', 'T', 'RESTART', 'a', 'b', 'c', 1)),
   message: /question 1 is RESTART/},
  {what: 'a text the field rules change', link: () => session.linkOfBytes(quizBytes('1', ' T', 'Q', 'a', 'b', 'c', 1).map(
                                                                     (b, i) => (i === 4 ? 0x22 : b))),
   message: /the title is no text that Askalot could have taken/},
  {what: 'two questions for a count of one', link: () => session.linkOfBytes(quizBytes('1', 'T', 'Q', 'a', 'b', 'c', 1, 'Q2')),
   message: /the link goes on after the last question/},
  {what: 'no quiz at all', fragment: '#chapter-2', message: /it holds no quiz/},
];

for (const damaged of kDamaged) {
  test(`a link with ${damaged.what} gives a message and a normal run`, async () => {
    const link = damaged.link ? damaged.link() : `${session.url}${damaged.fragment}`;
    const {page, context} = await session.openInFreshContext(link);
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
