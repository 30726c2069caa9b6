// The page around the program: starts it at the user's first click or key (browsers keep audio off until
// then), lays the canvas out at 4:3 in whole device pixels, offers full screen, says when the program has
// ended, and keeps the site for visits without the network. Tests read window.askalot.
'use strict';

const canvas = document.getElementById('screen');
const stage = document.getElementById('stage');
const statusLine = document.getElementById('status');
const startAgain = document.getElementById('start-again');
const fullScreenButton = document.getElementById('full-screen');

// What the page's tests look at: the checkpoints of the run with a hash of the canvas at each, how often
// the program waited for a key, and the samples played when asked for, each buffer with when it is heard
// (seconds on the program's clock).
const askalot = window.askalot = {
  runs: 0, checkpoints: [], ended: false, status: null, module: null, audible: false,
  recordPictures: false, captureSound: false, sound: [], soundHeardAt: [], buffersRendered: 0,
  keyWaits() { return this.module ? (this.module.keyWaits || 0) : 0; },
  // The page's other modules (sharing, saving): beforeRun(module) before the program starts, afterRun(module)
  // when it has ended (it may return a promise, which the audio context waits for).
  runHooks: [],
  runSeconds() {
    const origin = this.module && this.module.clockOrigin;
    return origin === undefined ? 0 : (performance.now() - origin) / 1000;
  },
};

// The program's code is compiled while the page waits for the user, so that the run starts at once. From the
// network it is fetched once the page's first picture is painted (or at the start, if that comes first), and not
// preloaded: on a slow line it would share the first paint's bandwidth (Lighthouse's mobile run: largest paint
// 1.5 s with a preload, 1.7 s when it came in before the first paint, 1.3 s after it). The service worker's
// copy takes no bandwidth: it is fetched at once.
let wasmModule = null;
function compileProgram() {
  wasmModule ??= WebAssembly.compileStreaming(fetch('askalot.wasm'));
  return wasmModule;
}
if (navigator.serviceWorker && navigator.serviceWorker.controller) {
  compileProgram();
} else if (PerformanceObserver.supportedEntryTypes.includes('paint')) {
  // The paint's entry comes once the picture is on the screen.
  new PerformanceObserver((entries, observer) => {
    observer.disconnect();
    compileProgram();
  }).observe({type: 'paint', buffered: true});
} else {
  // A frame's callback runs before its paint; the task it posts runs after it.
  requestAnimationFrame(() => setTimeout(compileProgram));
}
function instantiateWasm(imports, receive) {
  compileProgram().then(module => WebAssembly.instantiate(module, imports).then(instance => receive(instance, module)));
  return {};
}

// A picture's pixels as a hash, to compare pictures without keeping them.
function pictureHash(bitmap) {
  const copy = new OffscreenCanvas(bitmap.width, bitmap.height).getContext('2d');
  copy.drawImage(bitmap, 0, 0);
  const pixels = copy.getImageData(0, 0, bitmap.width, bitmap.height).data;
  const words = new Uint32Array(pixels.buffer);
  let a = 0x811c9dc5, b = 0x9e3779b9;
  for (let i = 0; i < words.length; i++) {
    a = Math.imul(a ^ words[i], 0x01000193);
    b = Math.imul(b ^ words[i], 0x85ebca6b) ^ (b >>> 13);
  }
  return `${bitmap.width}x${bitmap.height}:${(a >>> 0).toString(16)}${(b >>> 0).toString(16)}`;
}
askalot.pictureHash = pictureHash;

// The stylesheet lays the canvas out as the largest 4:3 rectangle in the stage from the first paint. Once the
// program is there, the page asks it for the same rectangle in whole device pixels, so that the browser
// enlarges the canvas without smoothing by whole pixels and spreads the remainder evenly over the rows.
let pictureRect = null;
function layOut() {
  if (!pictureRect) return;
  const ratio = window.devicePixelRatio || 1;
  const [x, y, width, height] =
      pictureRect(Math.floor(stage.clientWidth * ratio), Math.floor(stage.clientHeight * ratio));
  canvas.style.width = `${width / ratio}px`;
  canvas.style.height = `${height / ratio}px`;
  canvas.style.left = `${x / ratio}px`;
  canvas.style.top = `${y / ratio}px`;
}
// The stage changes with the viewport and with full screen (the bar goes); the ratio with the zoom.
new ResizeObserver(layOut).observe(stage);
window.addEventListener('resize', layOut);

async function toggleFullScreen() {
  if (document.fullscreenElement) {
    await document.exitFullscreen();
    return;
  }
  await document.documentElement.requestFullscreen();
  // Where the browser has the Keyboard Lock API, Ctrl+T, Ctrl+W and Ctrl+N reach the program.
  if (navigator.keyboard && navigator.keyboard.lock) navigator.keyboard.lock().catch(() => {});
}
fullScreenButton.addEventListener('click', () => { toggleFullScreen().catch(() => {}); fullScreenButton.blur(); });

// An audio context at the synthesiser's rate, running, or none: the program then plays its sound silently.
async function openAudio() {
  try {
    const context = new AudioContext({sampleRate: 48000, latencyHint: 'interactive'});
    await Promise.race([context.resume(), new Promise(resolve => setTimeout(resolve, 300))]);
    if (context.state === 'running') return context;
    context.close();
  } catch (error) {
    console.warn('Askalot runs without sound:', error);
  }
  return null;
}

let running = false;
async function start() {
  if (running) return;
  running = true;
  const pageInputs = askalotInput.runStarts();
  askalot.runs++;
  askalot.checkpoints = [];
  askalot.sound = [];
  askalot.soundHeardAt = [];
  askalot.ended = false;
  askalot.status = null;
  startAgain.hidden = true;
  statusLine.textContent = 'Askalot is running.';
  const audioContext = await openAudio();
  askalot.audible = audioContext !== null;
  // The program's Module object: the program keeps its own figures in it (keyWaits, its clock's origin).
  const module = askalot.module = {
    canvas, audioContext, instantiateWasm, pageInputs,
    // ?clock=HH:MM:SS.CC sets the time of day that the program reads first, as askalot-headless --clock does,
    // so that the opening's random pictures are the same in every run.
    clock: new URLSearchParams(location.search).get('clock') ?? undefined,
    onRuntimeInitialized() {
      pictureRect = (width, height) => {
        const at = module._askalot_picture_rect(width, height) >> 2;
        return module.HEAP32.subarray(at, at + 4);
      };
      layOut();
    },
    onScreenText: askalotMirror.show,
    onCheckpoint(event, value, seconds) {
      const checkpoint = {event, value, seconds};
      askalot.checkpoints.push(checkpoint);
      // A copy of the canvas as it is now, hashed later so that the run keeps its pace.
      if (askalot.recordPictures) {
        checkpoint.picture = createImageBitmap(canvas).then(pictureHash);
      }
    },
    onSoundRendered(samples, heardAt) {
      askalot.buffersRendered++;
      if (!askalot.captureSound) return;
      askalot.sound.push(Float32Array.from(samples));
      askalot.soundHeardAt.push((heardAt - module.clockOrigin) / 1000);
    },
    onProgramEnd(status) {
      running = false;
      askalotInput.runEnded();
      askalot.ended = true;
      askalot.status = status;
      // A hook may play on into the context a while (the recording's last moments): it closes after them.
      const hooksDone = askalot.runHooks.map(hook => hook.afterRun && hook.afterRun(module));
      if (audioContext) Promise.all(hooksDone).finally(() => audioContext.close());
      statusLine.textContent = 'Askalot has ended.';
      askalotMirror.ended();
      startAgain.hidden = false;
    },
    toggleFullScreen() { toggleFullScreen().catch(() => {}); },
  };
  askalotInput.runHas(module);
  for (const hook of askalot.runHooks) if (hook.beforeRun) await hook.beforeRun(module);
  await createAskalot(module);
}

// The run starts at the first click, tap or key on the page, which lets the sound start with it. A touch
// counts as the user's activation when it ends, not when it begins: a tap starts the run with its click.
let begun = false;
function startOnce(event) {
  if (begun || event.target === fullScreenButton) return;
  begun = true;
  askalot.startClickedAt = performance.now();
  event.preventDefault();
  start();
}
window.addEventListener('pointerdown', event => { if (event.pointerType === 'mouse') startOnce(event); });
window.addEventListener('click', startOnce);
window.addEventListener('keydown', startOnce);
startAgain.addEventListener('click', () => { startAgain.blur(); start(); });

// The service worker keeps the site for a visit without the network; registered once the page has loaded, so
// that it takes nothing from the first picture.
if ('serviceWorker' in navigator) {
  window.addEventListener('load', () => {
    navigator.serviceWorker.register('service-worker.js').catch(error => console.warn('Askalot offline:', error));
  });
}
