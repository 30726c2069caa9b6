// "Save video" and "Save keys", during a run and after it. The video is the run so far as a WebM of the
// 4:3 picture at 1280x960, recorded from the start by the browser's MediaRecorder with the sound the page
// plays; the keys are the key script the program's keys make, which askalot-headless --keys replays.
'use strict';

(() => {
  const screen = document.getElementById('screen');
  const videoButton = document.getElementById('save-video');
  const keysButton = document.getElementById('save-keys');
  const statusLine = document.getElementById('status');
  const kWidth = 1280, kHeight = 960;
  const kSoundAfterPictureMs = 200;  // the recorder's sound comes in packets of 60 ms
  const sleep = ms => new Promise(resolve => setTimeout(resolve, ms));

  let recording = null;  // the run's: its recorder, the chunks so far, when it started and stopped
  let module = null;

  // The screen's picture enlarged to the recording's canvas whenever the page draws a new one, as one
  // frame of the recording; the screen's context is the program's, so its drawing is watched there.
  function watchPictures(canvas, track) {
    const target = canvas.getContext('2d', {alpha: false});
    target.imageSmoothingEnabled = false;
    const context = screen.getContext('2d', {alpha: false});
    const put = CanvasRenderingContext2D.prototype.putImageData;
    context.putImageData = function (...args) {
      put.apply(this, args);
      target.drawImage(screen, 0, 0, kWidth, kHeight);
      track.requestFrame();
    };
    target.fillRect(0, 0, kWidth, kHeight);
    return () => { delete context.putImageData; };
  }

  function startRecording(runModule) {
    if (typeof MediaRecorder === 'undefined') return null;
    const canvas = document.createElement('canvas');
    canvas.width = kWidth;
    canvas.height = kHeight;
    const video = canvas.captureStream(0);
    const track = video.getVideoTracks()[0];
    const tracks = [track];
    const context = runModule.audioContext;
    let silence = null;
    if (context) {
      // The program connects its sound to this node too, and keeps the context running while it is set. The
      // recorder hears nothing while no node plays into it, and would close the gap: a silent source plays
      // into it all the while.
      runModule.soundRecording = context.createMediaStreamDestination();
      tracks.push(...runModule.soundRecording.stream.getAudioTracks());
      silence = context.createConstantSource();
      silence.offset.value = 0;
      silence.connect(runModule.soundRecording);
      silence.start();
    }
    const type = context ? 'video/webm;codecs=vp9,opus' : 'video/webm;codecs=vp9';
    const recorder = new MediaRecorder(new MediaStream(tracks), {mimeType: type, videoBitsPerSecond: 4000000});
    const chunks = [];
    const entry = {recorder, chunks, startedAt: performance.now(), stoppedAt: null, silence,
                   unwatch: watchPictures(canvas, track), waiting: []};
    recorder.ondataavailable = event => {
      if (event.data.size > 0) chunks.push(event.data);
      for (const resolve of entry.waiting.splice(0)) resolve();
    };
    recorder.start();
    return entry;
  }

  // Everything recorded until now, and its length in seconds.
  async function recordedSoFar() {
    const entry = recording;
    // Once the run has ended, the recorder is stopping: all it holds comes then.
    if (entry.stopped) {
      await entry.stopped;
    } else {
      const flushed = new Promise(resolve => entry.waiting.push(resolve));
      entry.recorder.requestData();
      await flushed;
    }
    const seconds = ((entry.stoppedAt ?? performance.now()) - entry.startedAt) / 1000;
    const bytes = new Uint8Array(await new Blob(entry.chunks).arrayBuffer());
    return {video: new Blob([withDuration(bytes, seconds)], {type: 'video/webm'}), seconds};
  }

  // --- The WebM's duration: MediaRecorder writes a live stream without one, so players show none. ---

  // An EBML number: its length from the leading bits of its first byte, and its value.
  function readNumber(bytes, at, keepMarker) {
    const first = bytes[at];
    let length = 1;
    while (length <= 8 && !(first & (0x80 >> (length - 1)))) length++;
    if (length > 8) throw new Error('not a WebM file');
    let value = keepMarker ? first : first & (0xff >> length);
    for (let i = 1; i < length; i++) value = value * 256 + bytes[at + i];
    return {value, length};
  }

  // The bytes with a Duration of `seconds` in the segment's Info: set where the recorder wrote one, added
  // where it did not.
  function withDuration(bytes, seconds) {
    const kSegment = 0x18538067, kInfo = 0x1549a966, kTimecodeScale = 0x2ad7b1, kDuration = 0x4489;
    let at = 0;
    const header = readNumber(bytes, at, true);
    const headerSize = readNumber(bytes, at + header.length);
    at += header.length + headerSize.length + headerSize.value;
    const segment = readNumber(bytes, at, true);
    if (segment.value !== kSegment) throw new Error('not a WebM file');
    at += segment.length + readNumber(bytes, at + segment.length).length;
    // The Segment's children until Info.
    for (;;) {
      const id = readNumber(bytes, at, true);
      const size = readNumber(bytes, at + id.length);
      const content = at + id.length + size.length;
      if (id.value !== kInfo) {
        at = content + size.value;
        continue;
      }
      let scale = 1000000, child = content;
      while (child < content + size.value) {
        const childId = readNumber(bytes, child, true);
        const childSize = readNumber(bytes, child + childId.length);
        const childContent = child + childId.length + childSize.length;
        if (childId.value === kDuration) {
          // A live recording's placeholder, or the length of what was recorded: the run's length it is.
          const view = new DataView(bytes.buffer, bytes.byteOffset + childContent, childSize.value);
          if (childSize.value === 8) view.setFloat64(0, seconds * 1e9 / scale);
          else view.setFloat32(0, seconds * 1e9 / scale);
          return bytes;
        }
        if (childId.value === kTimecodeScale) {
          scale = 0;
          for (let i = 0; i < childSize.value; i++) scale = scale * 256 + bytes[childContent + i];
        }
        child = childContent + childSize.value;
      }
      const duration = new Uint8Array(11);
      duration.set([0x44, 0x89, 0x88]);
      new DataView(duration.buffer).setFloat64(3, seconds * 1e9 / scale);
      // The Info again with an eight-byte size, which fits any.
      const newSize = size.value + duration.length;
      const infoHead = new Uint8Array(12);
      infoHead.set([0x15, 0x49, 0xa9, 0x66, 0x01]);
      for (let i = 0, v = newSize; i < 7; i++, v = Math.floor(v / 256)) infoHead[11 - i] = v % 256;
      return new Uint8Array([...bytes.subarray(0, at), ...infoHead, ...bytes.subarray(content, content + size.value),
                             ...duration, ...bytes.subarray(content + size.value)]);
    }
  }

  function download(blob, name) {
    const link = document.createElement('a');
    link.href = URL.createObjectURL(blob);
    link.download = name;
    document.body.append(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(link.href), 60000);
  }

  askalot.saveRun = {
    video: () => recordedSoFar(),
    startedAt: () => recording && recording.startedAt,
    keys: () => (module && module.keyScript) || '',
    // The time of day the run's program read first, as --clock takes it.
    clock: () => (module && module.clockOfRun) || '12:00:00.00',
  };

  askalot.runHooks.push({
    beforeRun(runModule) {
      module = runModule;
      if (recording) recording.unwatch();
      recording = startRecording(runModule);
      videoButton.hidden = recording === null;
      keysButton.hidden = false;
    },
    // The page closes the audio context once the recorder has stopped: the recorder holds the last pictures
    // (the start-up screen) back until it has sound from after them, so the context plays silence a while
    // longer.
    afterRun() {
      if (!recording) return;
      const entry = recording;
      entry.unwatch();
      module.soundRecording = null;
      entry.stopped = (async () => {
        await sleep(kSoundAfterPictureMs);
        const stopped = new Promise(resolve => { entry.recorder.onstop = resolve; });
        entry.stoppedAt = performance.now();
        entry.recorder.stop();
        await stopped;
        if (entry.silence) entry.silence.stop();
      })();
      return entry.stopped;
    },
  });

  videoButton.addEventListener('click', async () => {
    videoButton.blur();
    if (!recording) return;
    const {video, seconds} = await recordedSoFar();
    download(video, `askalot-run-${Math.round(seconds)}s.webm`);
    statusLine.textContent = 'The video of the run so far is saved.';
  });

  keysButton.addEventListener('click', () => {
    keysButton.blur();
    const clock = askalot.saveRun.clock();
    download(new Blob([askalot.saveRun.keys()], {type: 'text/plain'}), `askalot-${clock.replaceAll(':', '.')}.keys`);
    const unwritten = module.unwrittenKeys || 0;
    statusLine.textContent = `The keys are saved: askalot-headless --keys FILE --clock ${clock} replays them.` +
                             (unwritten ? ` ${unwritten} keys have no form in a key script and are left out.` : '');
  });
})();
