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
      // The program connects its sound to this node too; a silent source plays into it as well, for the
      // running context's moments without the program's node (before it starts, after it ends). While the
      // context rests, the recording's sound has a gap, which the saved file fills with silence.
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
    // The recorder holds the pictures back until it has sound from after them: while the sound rests, the
    // context plays a moment of silence for them, and rests again unless the program sounds meanwhile.
    const context = module.audioContext;
    const resting = !entry.stopped && context && context.state === 'suspended' && module.soundResting;
    if (resting) {
      await context.resume();
      await sleep(kSoundAfterPictureMs);
    }
    // Once the run has ended, the recorder is stopping: all it holds comes then.
    if (entry.stopped) {
      await entry.stopped;
    } else {
      const flushed = new Promise(resolve => entry.waiting.push(resolve));
      entry.recorder.requestData();
      await flushed;
      // The run may have ended meanwhile: then the context plays on until the recorder has stopped.
      if (resting && module.soundResting && !entry.stopped) context.suspend();
    }
    const seconds = ((entry.stoppedAt ?? performance.now()) - entry.startedAt) / 1000;
    const bytes = new Uint8Array(await new Blob(entry.chunks).arrayBuffer());
    return {video: new Blob([askalot.recordedWebm.forPlayers(bytes, seconds)], {type: 'video/webm'}), seconds};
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
    // longer, woken from its rest if need be.
    afterRun() {
      if (!recording) return;
      const entry = recording;
      entry.unwatch();
      module.soundRecording = null;
      const context = module.audioContext;
      entry.stopped = (async () => {
        if (context && context.state === 'suspended') await context.resume();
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
