// "Share this quiz": once the questions are written, the page offers a link to itself that carries the
// quiz in its fragment (nothing goes to a server), shows it and copies it. Opened, such a link starts a
// run in which the program types the author's part for the taker. The quiz's bytes, which the program
// writes and checks, are deflated and written in base64url.
'use strict';

(() => {
  const shareButton = document.getElementById('share-quiz');
  const sharePanel = document.getElementById('share');
  const shareLink = document.getElementById('share-link');
  const shareNote = document.getElementById('share-note');
  const statusLine = document.getElementById('status');
  const kPrefix = '#quiz=';

  async function streamed(bytes, transform) {
    const stream = new Blob([bytes]).stream().pipeThrough(transform);
    return new Uint8Array(await new Response(stream).arrayBuffer());
  }

  function base64url(bytes) {
    let binary = '';
    for (const byte of bytes) binary += String.fromCharCode(byte);
    return btoa(binary).replaceAll('+', '-').replaceAll('/', '_').replace(/=+$/, '');
  }

  function bytesOfBase64url(text) {
    if (!/^[A-Za-z0-9_-]*$/.test(text) || text.length % 4 === 1) throw new Error('not base64url');
    const binary = atob(text.replaceAll('-', '+').replaceAll('_', '/'));
    return Uint8Array.from(binary, character => character.charCodeAt(0));
  }

  async function linkOf(quizBytes) {
    const packed = await streamed(quizBytes, new CompressionStream('deflate-raw'));
    return `${location.origin}${location.pathname}${kPrefix}${base64url(packed)}`;
  }

  // What the page was opened with: {bytes} of a quiz, {problem} for a link that is no quiz, or nothing.
  async function sharedQuiz() {
    const fragment = location.hash;
    if (fragment === '' || fragment === '#') return null;
    if (!fragment.startsWith(kPrefix)) return {problem: 'it holds no quiz'};
    try {
      return {bytes: await streamed(bytesOfBase64url(fragment.slice(kPrefix.length)),
                                    new DecompressionStream('deflate-raw'))};
    } catch {
      return {problem: 'it is damaged'};
    }
  }

  const opened = sharedQuiz();
  opened.then(shared => {
    if (shared && shared.bytes) statusLine.textContent = 'Click, tap or press a key to take the quiz you were sent.';
  });

  let written = null;  // the quiz of this run, once written

  askalot.runHooks.push({
    async beforeRun(module) {
      written = null;
      shareButton.hidden = true;
      sharePanel.hidden = true;
      const shared = await opened;
      if (shared && shared.bytes) module.sharedQuiz = shared.bytes;
      if (shared && shared.problem) {
        statusLine.textContent = `The link you opened is no quiz Askalot can take: ${shared.problem}. ` +
                                 'Askalot runs as usual.';
      }
      module.onSharedQuiz = (title, problem) => {
        statusLine.textContent = problem === ''
            ? `The quiz "${title}" is typed for you: you answer it.`
            : `The link you opened is no quiz Askalot can take: ${problem}. Askalot runs as usual.`;
      };
      module.onQuizWritten = (bytes, title) => {
        written = {bytes, title};
        shareButton.hidden = false;
      };
    },
  });

  shareButton.addEventListener('click', async () => {
    shareButton.blur();
    if (!written) return;
    const link = await linkOf(written.bytes);
    shareLink.value = link;
    try {
      await navigator.clipboard.writeText(link);
      shareNote.textContent = 'Copied, the link to this quiz:';
    } catch {
      shareNote.textContent = 'The link to this quiz, to copy:';
    }
    sharePanel.hidden = false;
    shareLink.select();
  });
})();
