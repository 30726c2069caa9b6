// The page's ways into the program's keyboard beside its key events: a visually hidden editable element
// (an on-screen keyboard types into it, an input method composes into it, text is pasted into it), a row
// of the keys a phone's keyboard lacks, and the keys typed after the run was started but before the
// program listens. Each press is kept in the run's queue (Module.pageInputs) and taken by the program,
// which reads it as it reads a key event of the page.
'use strict';

const askalotInput = (() => {
  const stage = document.getElementById('stage');
  const fullScreenButton = document.getElementById('full-screen');

  let queue = [];
  let module = null;
  let keeping = false;  // a run has been started: presses are kept for its program

  function keep(press) {
    if (!keeping) return;
    queue.push(press);
    if (module && module.programListens) module._askalot_take_page_inputs();
  }
  const programListens = () => module !== null && module.programListens;

  // The editable element: an on-screen keyboard comes up for it. It stays empty but for the word an input
  // method composes (an on-screen keyboard composes each word), whose letters go to the program as they come.
  const typing = document.createElement('textarea');
  typing.id = 'typing';
  typing.setAttribute('aria-label', 'Keyboard for Askalot');
  for (const [name, value] of [['autocomplete', 'off'], ['autocorrect', 'off'], ['autocapitalize', 'off'],
                               ['spellcheck', 'false'], ['enterkeyhint', 'enter']]) {
    typing.setAttribute(name, value);
  }
  stage.append(typing);

  typing.addEventListener('beforeinput', event => {
    if (event.inputType === 'insertCompositionText' || event.isComposing) return;
    event.preventDefault();
    const data = event.data !== null ? event.data
                                     : (event.dataTransfer ? event.dataTransfer.getData('text/plain') : '');
    keep({text: true, type: event.inputType, data});
  });
  typing.addEventListener('input', () => { if (!composing) typing.value = ''; });
  // A paste with no text (a page's own synthetic event has no clipboard at all) takes nothing and is left be.
  typing.addEventListener('paste', event => {
    const text = event.clipboardData ? event.clipboardData.getData('text/plain') : '';
    if (text === '') return;
    event.preventDefault();
    keep({text: true, type: 'insertFromPaste', data: text});
  });

  // A composition that a dead key began (on a desktop keyboard) counts at its end only, and not at all when
  // its accented letter came as a key event of its own, which the program has taken.
  let composing = false, composed = '', afterDeadKey = false, lastKeyDead = false, keyTakenInComposition = false;
  typing.addEventListener('compositionstart', () => {
    composing = true;
    composed = '';
    afterDeadKey = lastKeyDead;
    keyTakenInComposition = false;
  });
  typing.addEventListener('compositionupdate', event => {
    if (afterDeadKey) return;
    keep({text: true, type: 'insertCompositionText', data: event.data, composedBefore: composed});
    composed = event.data;
  });
  typing.addEventListener('compositionend', event => {
    if (!composing) return;  // given up for a key of the key row
    composing = false;
    if (!(afterDeadKey && keyTakenInComposition)) {
      keep({text: true, type: 'compositionend', data: event.data || '', composedBefore: composed});
    }
    composed = '';
    setTimeout(() => { if (!composing) typing.value = ''; });
  });

  // A key of the key row ends the word being composed where it stands: its letters have been typed, and the
  // input method starts afresh after the key.
  function giveUpComposition() {
    if (!composing) return;
    composing = false;
    composed = '';
    typing.value = '';
  }

  // Key events: the program takes its own from the document; before it listens they are kept for it. This
  // listener on the window comes after the program's and sees which keys it took.
  const keyFields = event => ({key: event.key, code: event.code, shift: event.shiftKey, ctrl: event.ctrlKey,
                               alt: event.altKey, meta: event.metaKey});
  window.addEventListener('keydown', event => {
    lastKeyDead = event.key === 'Dead';
    if (composing && event.defaultPrevented) keyTakenInComposition = true;
    if (!keeping || programListens() || event.isComposing || event.keyCode === 229) return;
    keep(keyFields(event));
    if (!event.metaKey) event.preventDefault();
  });

  // A click or tap on the picture gives the keys to the page: the on-screen keyboard comes up, and in a
  // frame the frame gets the keyboard's focus with the same click.
  function focusTyping() {
    typing.focus({preventScroll: true});
  }
  stage.addEventListener('click', focusTyping);

  // The keys a phone's keyboard lacks, as key events of a PC keyboard would give them.
  const kRowKeys = [
    ['Enter', 'Enter', {key: 'Enter', code: 'Enter'}],
    ['Esc', 'Escape', {key: 'Escape', code: 'Escape'}],
    ['Bksp', 'Backspace', {key: 'Backspace', code: 'Backspace'}],
    ['Del', 'Delete', {key: 'Delete', code: 'Delete'}],
    ['Ins', 'Insert', {key: 'Insert', code: 'Insert'}],
    ['Tab', 'Tab', {key: 'Tab', code: 'Tab'}],
    ['Home', 'Home', {key: 'Home', code: 'Home'}],
    ['End', 'End', {key: 'End', code: 'End'}],
    ['\u25c0', 'Left', {key: 'ArrowLeft', code: 'ArrowLeft'}],
    ['\u25b6', 'Right', {key: 'ArrowRight', code: 'ArrowRight'}],
    ['F-keys', 'Function-key line (Ctrl+T)', {key: 't', code: 'KeyT', ctrl: true}],
    ['Break', 'Ctrl+Break', {key: 'Pause', code: 'Pause', ctrl: true}],
  ];
  const row = document.createElement('div');
  row.id = 'key-row';
  row.setAttribute('role', 'group');
  row.setAttribute('aria-label', 'Keys');
  for (const [label, name, press] of kRowKeys) {
    const button = document.createElement('button');
    button.textContent = label;
    button.setAttribute('aria-label', name);
    button.dataset.key = name;
    // The editable element keeps the focus, so the on-screen keyboard stays up.
    button.addEventListener('pointerdown', event => event.preventDefault());
    // The tap that starts the run is not kept: its click reaches the button before the page starts the run.
    button.addEventListener('click', () => {
      giveUpComposition();
      keep(press);
    });
    row.append(button);
  }
  stage.after(row);

  // Where the page may not go full screen (a frame without allow="fullscreen"), it offers no button, and
  // the keys the browser keeps stay with it.
  if (!document.fullscreenEnabled) {
    fullScreenButton.hidden = true;
    const note = document.getElementById('keys');
    if (note) note.textContent = 'The browser keeps Ctrl+T, Ctrl+W and Ctrl+N for itself.';
  }

  return {
    // A run starts with this press (which is not kept): what comes from now on is kept for its program.
    runStarts() {
      queue = [];
      module = null;
      keeping = true;
      focusTyping();
      return queue;
    },
    // The run's Module object, which takes the queue when its program listens.
    runHas(runModule) { module = runModule; },
    runEnded() { keeping = false; module = null; },
    focusTyping,
  };
})();
