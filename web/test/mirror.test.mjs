// The page for screen readers: the text screen's rows in the accessibility tree at the logo, a question,
// the verdict and the score, what the program prints announced once in a polite log (the logo's title,
// flashed twenty times, once), axe-core's rules
// (no serious or critical violation) before, during and after a run, no frame made while the program waits
// at a line, and F6 to reach the page's buttons.
import assert from 'node:assert/strict';
import {createRequire} from 'node:module';
import {after, before, test} from 'node:test';

import {setUp, startRun, waitForEnd} from './fixture.mjs';
import {parseKeyScript, typeKeyScript} from './key-script.mjs';

const axeSource = createRequire(import.meta.url).resolve('axe-core/axe.min.js');

// The one-question quiz, typed at once after the count digit, which ends the notes screen's sleep.
const kAuthoring = '<wait 26000>1\nCapitals\nWhat is the capital of France?\nLyon\nParis\nNice\n2\n';

const kQuestionRows = ['Question #1', 'What is the capital of France?', '1)Lyon', '2)Paris', '3)Nice',
                       'Enter selection (1 2 3)?'];
const kVerdictRows = ['Your selection was wrong.', 'Press any key to continue.'];
const kScoreRows = ['Your score is: 0 out of a possible:', '10.', 'Press any key to continue.'];

let session, page;
const axeFindings = {};
const trees = {};

before(async () => {
  session = await setUp();
  page = await session.open({width: 1024, height: 800});
  axeFindings.before = await runAxe(page);
});

after(() => session && session.close());

async function runAxe(page) {
  await page.addScriptTag({path: axeSource});
  const results = await page.evaluate(() => axe.run(document));
  return results.violations.map(v => ({id: v.id, impact: v.impact, nodes: v.nodes.length}));
}

const severe = findings => findings.filter(f => f.impact === 'serious' || f.impact === 'critical');

// What a screen reader reads in the mirror and in the log: their texts in order.
async function readerView(page) {
  const textsOf = async selector => {
    const root = await page.$(selector);
    const tree = await page.accessibility.snapshot({root, interestingOnly: false});
    const texts = [];
    const walk = node => {
      if (node.role === 'StaticText') texts.push(node.name);
      for (const child of node.children || []) walk(child);
    };
    if (tree) walk(tree);
    return {tree, texts};
  };
  const mirror = await textsOf('#screen-text');
  const log = await textsOf('#screen-news');
  return {mirror: mirror.texts, log: log.texts, logNode: log.tree};
}

// Waits until the mirror shows `text`, then reads it.
async function whenShowing(text) {
  await page.waitForFunction(text => document.getElementById('screen-text').innerText.includes(text),
                             {timeout: 60000, polling: 100}, text);
  return readerView(page);
}

// The frames the page's main thread makes over `ms`, from the browser's trace.
async function mainFramesOver(page, ms) {
  await page.tracing.start({categories: ['disabled-by-default-devtools.timeline.frame']});
  await new Promise(resolve => setTimeout(resolve, ms));
  const trace = JSON.parse(Buffer.from(await page.tracing.stop()).toString());
  return trace.traceEvents.filter(event => event.name === 'BeginMainThreadFrame').length;
}

// The screen's own rows in the mirror, without the key note, the picture's words and the typed line.
const rowsOf = view => view.mirror.filter(t => !/^(Your keys go to Askalot|Picture: |Typing: )/.test(t));

test('the canvas is an image with a name', async () => {
  const tree = await page.accessibility.snapshot();
  const image = tree.children.find(node => node.role === 'image');
  assert.equal(image && image.name, 'Askalot\'s screen');
});

test('a run read through the accessibility tree', async t => {
  await startRun(page);

  trees.logo = await whenShowing('Picture: Brindlecote');
  assert.ok(trees.logo.mirror.includes('Picture: Brindlecote'), trees.logo.mirror.join('\n'));
  await whenShowing('Askalot!');
  const welcome = await whenShowing('Welcome to the Brindlecote Askalot!');
  assert.deepEqual(welcome.log, ['Welcome, to the....', 'Askalot!', 'Welcome to the Brindlecote Askalot!']);

  await typeKeyScript(page, parseKeyScript(`${kAuthoring} `));
  trees.question = await whenShowing('Typing: nothing yet');
  assert.deepEqual(rowsOf(trees.question), kQuestionRows);
  assert.ok(trees.question.mirror.includes('Typing: nothing yet; cursor at the end, overwrite mode.'));
  // Announced in the order printed; the typed answers are the screen reader's own echo, not the log's.
  assert.deepEqual(trees.question.log.slice(-kQuestionRows.length), kQuestionRows);
  assert.equal(trees.question.logNode.role, 'log');
  axeFindings.during = await runAxe(page);

  await page.keyboard.type('3');
  const typing = await whenShowing('Typing: 3');
  assert.ok(typing.mirror.includes('Typing: 3; cursor at the end, overwrite mode.'), typing.mirror.join('\n'));
  // While the program waits at the line, the page makes no frame: the editable element has the keys, and
  // its caret, which nobody sees, does not blink.
  await new Promise(resolve => setTimeout(resolve, 300));
  assert.equal(await page.evaluate(() => document.activeElement.id), 'typing');
  assert.equal(await mainFramesOver(page, 2000), 0);

  await page.keyboard.press('Enter');
  trees.verdict = await whenShowing('Press any key');
  assert.deepEqual(rowsOf(trees.verdict), kVerdictRows);
  assert.deepEqual(trees.verdict.log.slice(-2), kVerdictRows);

  await page.keyboard.press('Space');
  trees.score = await whenShowing('Your score is');
  assert.deepEqual(rowsOf(trees.score), kScoreRows);
  // Once each: the key prompt under the score is announced again, since the score came between.
  assert.deepEqual(trees.score.log.slice(-4), ['Press any key to continue.', ...kScoreRows]);
  for (const [screen, view] of Object.entries(trees)) t.diagnostic(`${screen}:\n${view.mirror.join('\n')}`);
});

test('F6 gives the keys to the page\'s buttons and back', async () => {
  const focused = () => page.evaluate(() => document.activeElement.id);
  const keysWentTo = await focused();
  await page.keyboard.press('F6');
  // The first of the bar's buttons: with the quiz written, the one that shares it.
  assert.equal(await page.evaluate(() => document.activeElement.id), 'share-quiz');
  // A key on the button is the button's: the score stays.
  await page.keyboard.type('x');
  await new Promise(resolve => setTimeout(resolve, 300));
  assert.deepEqual(rowsOf(await readerView(page)), kScoreRows);
  await page.keyboard.press('F6');
  assert.equal(await focused(), keysWentTo);
  await page.keyboard.press('Space');
  await whenShowing('Press any ket to exit.');
  await page.keyboard.press('Space');
  await waitForEnd(page);
  assert.deepEqual(page.errors, []);
});

test('after the run, Tab reaches the buttons and the log says it has ended', async () => {
  await page.keyboard.press('Tab');
  assert.equal(await page.evaluate(() => document.activeElement.id), 'start-again');
  const view = await readerView(page);
  assert.equal(view.log.at(-1), 'Askalot has ended.');
  axeFindings.after = await runAxe(page);
});

test('axe-core finds no serious or critical violation before, during or after a run', t => {
  for (const [when, findings] of Object.entries(axeFindings)) {
    t.diagnostic(`${when}: ${JSON.stringify(findings)}`);
    assert.deepEqual(severe(findings), [], when);
  }
  assert.deepEqual(Object.keys(axeFindings), ['before', 'during', 'after']);
});

