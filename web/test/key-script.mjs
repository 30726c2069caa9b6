// The headless runner's key scripts, typed into the page with real key events: a key without a wait is
// pressed once the program waits for a key with an empty queue, a key after <wait MS> that long after the
// previous key (or the start), wherever the program is.

const kNamedKeys = {
  Enter: 'Enter', Esc: 'Escape', Backspace: 'Backspace', Tab: 'Tab', Del: 'Delete', Ins: 'Insert',
  Home: 'Home', End: 'End', Left: 'ArrowLeft', Right: 'ArrowRight', Up: 'ArrowUp', Down: 'ArrowDown',
  PgUp: 'PageUp', PgDn: 'PageDown', Shift: 'Shift', Ctrl: 'Control', Alt: 'Alt', Break: 'Pause',
};
for (let n = 1; n <= 12; n++) kNamedKeys[`F${n}`] = `F${n}`;

function keyOf(name) {
  if (kNamedKeys[name]) return kNamedKeys[name];
  if (/^[A-Z]$/.test(name)) return `Key${name}`;
  throw new Error(`no such key in a key script: ${name}`);
}

// The presses of a script: {text} for a character, {key, modifiers} for a named key or combination,
// each with the milliseconds to wait before it (or null to wait for the program).
export function parseKeyScript(script) {
  const presses = [];
  let wait = null;
  const push = press => { presses.push({...press, wait}); wait = null; };
  for (let i = 0; i < script.length;) {
    const rest = script.slice(i);
    if (rest.startsWith('<<')) {
      push({text: '<'});
      i += 2;
    } else if (rest.startsWith('<')) {
      const end = rest.indexOf('>');
      const inside = rest.slice(1, end);
      i += end + 1;
      const waitMatch = /^wait (\d+)$/.exec(inside);
      if (waitMatch) {
        wait = (wait || 0) + Number(waitMatch[1]);
        continue;
      }
      const parts = inside.split('+');
      const key = keyOf(parts.pop());
      push({key, modifiers: parts.map(keyOf)});
    } else if (rest.startsWith('\r\n')) {
      push({key: 'Enter', modifiers: []});
      i += 2;
    } else if (rest[0] === '\n' || rest[0] === '\r') {
      push({key: 'Enter', modifiers: []});
      i += 1;
    } else {
      const character = String.fromCodePoint(rest.codePointAt(0));
      push({text: character});
      i += character.length;
    }
  }
  return presses;
}

// Seconds of the run as the page's program counts them.
export function runSeconds(page) {
  return page.evaluate(() => askalot.runSeconds());
}

async function pressOnce(page, press) {
  if (press.text !== undefined) {
    await page.keyboard.type(press.text);
    return;
  }
  for (const modifier of press.modifiers) await page.keyboard.down(modifier);
  await page.keyboard.press(press.key);
  for (const modifier of [...press.modifiers].reverse()) await page.keyboard.up(modifier);
}

// Types the presses; `beforeEach(index)` runs before each one is pressed (a screenshot, say).
export async function typeKeyScript(page, presses, beforeEach = async () => {}) {
  let keyWaitsSeen = 0;
  let lastPress = 0;
  for (const [index, press] of presses.entries()) {
    if (press.wait === null) {
      await page.waitForFunction(seen => askalot.keyWaits() > seen, {polling: 'raf', timeout: 120000},
                                 keyWaitsSeen);
    } else {
      const due = lastPress + press.wait / 1000;
      await page.waitForFunction(due => askalot.runSeconds() >= due, {polling: 'raf', timeout: 120000}, due);
    }
    await beforeEach(index);
    keyWaitsSeen = await page.evaluate(() => askalot.keyWaits());
    await pressOnce(page, press);
    lastPress = await runSeconds(page);
  }
}
