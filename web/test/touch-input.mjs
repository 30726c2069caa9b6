// Typing as a phone does: text into the page's editable element (CDP's Input.insertText, as an on-screen
// keyboard commits it, or composed word by word as its input method does), input events of their own kind,
// and taps on the page's key row. Each step has its key script for the headless runner.

// The key row's keys by the key script's names.
const kRowKeys = {
  Enter: 'Enter', Esc: 'Escape', Backspace: 'Backspace', Del: 'Delete', Ins: 'Insert', Tab: 'Tab',
  Home: 'Home', End: 'End', Left: 'Left', Right: 'Right', 'Ctrl+T': 'Function-key line (Ctrl+T)',
  'Ctrl+Break': 'Ctrl+Break',
};
const kInputKeys = {insertLineBreak: '\n', deleteContentBackward: '<Backspace>'};

export const text = value => ({text: value});
// An input method's composition through its stages, committed as the last unless the next step is a tap on
// the key row; `keys` is what it types.
export const composed = (stages, keys, {commit = true} = {}) => ({composed: stages, keys, commit});
export const row = name => ({row: name});
export const input = inputType => ({input: inputType});

export function keyScriptOf(steps) {
  return steps.map(step => {
    if (step.text !== undefined) return step.text.replaceAll('<', '<<');
    if (step.composed !== undefined) return step.keys;
    if (step.row !== undefined) return `<${step.row}>`;
    return kInputKeys[step.input];
  }).join('');
}

export async function tapKey(page, name) {
  const button = await page.$(`#key-row button[data-key="${kRowKeys[name]}"]`);
  const box = await button.boundingBox();
  await page.touchscreen.tap(box.x + box.width / 2, box.y + box.height / 2);
}

async function perform(page, client, step) {
  if (step.text !== undefined) {
    await client.send('Input.insertText', {text: step.text});
  } else if (step.composed !== undefined) {
    for (const stage of step.composed) {
      await client.send('Input.imeSetComposition', {text: stage, selectionStart: stage.length,
                                                    selectionEnd: stage.length});
    }
    if (step.commit) await client.send('Input.insertText', {text: step.composed.at(-1)});
  } else if (step.row !== undefined) {
    await tapKey(page, step.row);
  } else {
    await page.evaluate(inputType => {
      document.getElementById('typing').dispatchEvent(
          new InputEvent('beforeinput', {inputType, bubbles: true, cancelable: true}));
    }, step.input);
  }
}

// Performs each step once the program waits for a key with an empty queue, as the headless runner presses
// a key without a wait.
export async function walk(page, steps) {
  const client = await page.createCDPSession();
  let seen = 0;
  for (const step of steps) {
    await page.waitForFunction(seen => askalot.keyWaits() > seen, {polling: 'raf', timeout: 120000}, seen);
    seen = await page.evaluate(() => askalot.keyWaits());
    await perform(page, client, step);
  }
  await client.detach();
}

// The run's checkpoints with the hash of the page's picture and of the headless runner's snapshot at each.
export function picturesOfRun(page) {
  return page.evaluate(async () => ({
    checkpoints: await Promise.all(askalot.checkpoints.map(async c => ({...c, picture: await c.picture}))),
    references: await Promise.all(askalot.checkpoints.map(async (c, i) => {
      const response = await fetch(`/reference/${String(i + 1).padStart(4, '0')}.png`);
      if (!response.ok) return null;
      const bitmap = await createImageBitmap(await response.blob(),
                                             {colorSpaceConversion: 'none', premultiplyAlpha: 'none'});
      return askalot.pictureHash(bitmap);
    })),
  }));
}

export function differingPictures(run) {
  return run.checkpoints.map((c, i) => ({seq: i + 1, event: c.event, page: c.picture, headless: run.references[i]}))
      .filter(c => c.page !== c.headless);
}
