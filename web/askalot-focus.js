// Every key on the page goes to Askalot, Tab included, so while it runs a keyboard user could not reach
// the page's buttons. F6, to which Askalot gives no use, moves the keyboard between the program and the
// buttons: while a button has the focus its keys are its own (Tab, Shift+Tab, Enter, Space), and F6 gives
// the keys back to the program. Once the run has ended, Tab reaches the buttons as on any page.
'use strict';

(() => {
  const kControls = 'button, a[href], select, summary';
  const isControl = element => element instanceof Element && element.matches(kControls);
  const firstShownControl = () => [...document.querySelectorAll(kControls)]
    .find(control => !control.hidden && !control.disabled && control.getClientRects().length > 0);

  // F6 goes back to where the keys were (the editable element that takes typing, say), or to the picture,
  // so that Tab after the run starts from there. The picture is focusable only while it has the focus, so
  // that a click or a tap never takes the focus to it.
  const canvas = document.getElementById('screen');
  canvas.addEventListener('blur', () => canvas.removeAttribute('tabindex'));
  let cameFrom = null;
  function back() {
    if (cameFrom && cameFrom.isConnected) {
      cameFrom.focus({preventScroll: true});
    } else {
      canvas.tabIndex = -1;
      canvas.focus({preventScroll: true});
    }
  }

  // Before the program's own listener, which takes every key.
  window.addEventListener('keydown', event => {
    const onControl = isControl(document.activeElement);
    if (event.key === 'F6' && !event.ctrlKey && !event.altKey && !event.metaKey) {
      event.preventDefault();
      event.stopImmediatePropagation();
      if (onControl) {
        back();
        return;
      }
      const control = firstShownControl();
      if (!control) return;
      const from = document.activeElement;
      cameFrom = from && from !== document.body && from !== canvas ? from : null;
      control.focus();
      return;
    }
    if (onControl) event.stopImmediatePropagation();
  }, true);
})();
