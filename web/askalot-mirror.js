// The screen as text, for screen readers: a visually hidden copy of the rows the program shows, read from
// its own screen cells (a canvas says nothing to them), the line being typed with its cursor, a few words
// for a picture, and a polite log that announces each line the program prints, once. The program hands
// over the screen's text whenever it changes (Module.onScreenText); nothing here runs on a timer.
'use strict';

const askalotMirror = window.askalotMirror = (() => {
  const canvas = document.getElementById('screen');
  // Kept for assistive technology, out of sight and taking no room.
  const kHidden = 'position:absolute;width:1px;height:1px;margin:-1px;padding:0;border:0;overflow:hidden;' +
                  'clip:rect(0 0 0 0);clip-path:inset(50%);white-space:nowrap';
  // The log keeps the last lines only: what it says has been said.
  const kLinesLogged = 30;

  const element = (tag, attributes = {}) => Object.assign(document.createElement(tag), attributes);

  const section = element('section', {id: 'screen-text'});
  section.setAttribute('aria-label', 'Askalot\'s screen as text');
  section.style.cssText = kHidden;
  const note = element('p');
  const picture = element('p', {hidden: true});
  const rowList = element('div');
  const typing = element('p', {hidden: true});
  section.append(note, picture, rowList, typing);

  const log = element('div', {id: 'screen-news'});
  log.setAttribute('role', 'log');
  log.setAttribute('aria-live', 'polite');
  log.setAttribute('aria-label', 'What Askalot prints');
  log.style.cssText = kHidden;
  canvas.after(section, log);

  const kRunningNote = 'Your keys go to Askalot. F6 moves to the page\'s buttons and back.';
  note.textContent = 'Askalot starts at the first click or key.';

  function announce(lines) {
    for (const line of lines) log.append(element('p', {textContent: line}));
    while (log.childElementCount > kLinesLogged) log.firstElementChild.remove();
  }

  function setText(node, text) {
    if (node.textContent !== text) node.textContent = text;
    node.hidden = text === '';
  }

  // Where the cursor stands in the line, in words.
  function cursorWords({text, point, insertMode}) {
    const mode = insertMode ? 'insert' : 'overwrite';
    if (point >= text.length) return `cursor at the end, ${mode} mode`;
    const under = text[point] === ' ' ? 'a blank' : `"${text[point]}"`;
    return `cursor on character ${point + 1}, ${under}, ${mode} mode`;
  }

  // The screen's text: {mode, rows, typed: {text, point, insertMode} or null, pictureWords, news}.
  function show(screen) {
    setText(note, kRunningNote);
    setText(picture, screen.pictureWords ? `Picture: ${screen.pictureWords}` : '');
    while (rowList.childElementCount < screen.rows.length) rowList.append(element('div', {hidden: true}));
    [...rowList.children].forEach((row, i) => setText(row, i < screen.rows.length ? screen.rows[i].trim() : ''));
    const typed = screen.typed;
    setText(typing, typed ? `Typing: ${typed.text.trim() === '' ? 'nothing yet' : typed.text}; ${cursorWords(typed)}.`
                          : '');
    announce(screen.news.map(line => line.trim()));
  }

  function ended() {
    setText(note, 'Askalot has ended. Tab moves to the page\'s buttons.');
    announce(['Askalot has ended.']);
  }

  return {show, ended};
})();
