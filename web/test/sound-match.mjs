// The tones in the samples the page played, and in the headless runner's sound log, as lists of
// {freq, seconds} to compare item by item. Items of the same pitch back to back are one tone in both.

const kSampleRate = 48000;
export const kQueueTickSeconds = 2048 / 1193182;
const kSilence = 0.02;  // the synthesiser's level is 0.25 when a tone sounds, 0 between tones

// Sounding stretches of the samples, each cut where the pitch (from its sign changes) changes.
export function tonesOfSamples(samples) {
  const tones = [];
  let crossings = [];  // sample positions of the sign changes in the current stretch
  let lastSign = 0;
  let quietSince = null;
  const close = end => {
    cutByPitch(crossings, end, tones);
    crossings = [];
    lastSign = 0;
  };
  for (let i = 0; i < samples.length; i++) {
    const value = samples[i];
    if (Math.abs(value) < kSilence) {
      if (quietSince === null) quietSince = i;
      // A square wave crosses zero within a few samples: a longer quiet ends the tone.
      if (crossings.length > 0 && i - quietSince > 8) close(quietSince);
      continue;
    }
    quietSince = null;
    const sign = value > 0 ? 1 : -1;
    if (sign !== lastSign) crossings.push(i);
    lastSign = sign;
  }
  if (crossings.length > 0) close(samples.length);
  return tones;
}

function cutByPitch(crossings, end, tones) {
  if (crossings.length < 3) return;
  let start = 0;
  const halfPeriod = k => crossings[k + 1] - crossings[k];
  for (let k = 1; k < crossings.length - 1; k++) {
    const before = halfPeriod(k - 1), now = halfPeriod(k);
    if (Math.abs(now - before) > Math.max(2, 0.05 * before) && k - start >= 2) {
      push(crossings, start, k, tones);
      start = k;
    }
  }
  push(crossings, start, crossings.length - 1, tones, end);
}

// The first half period of a tone is partial (the wave keeps its phase from tone to tone) or shared with
// the tone before: the pitch is measured from the next sign change on.
function push(crossings, first, last, tones, end) {
  const from = first + 1;
  const halfPeriods = last - from;
  if (halfPeriods < 2) return;
  const freq = kSampleRate * halfPeriods / 2 / (crossings[last] - crossings[from]);
  const finish = end !== undefined ? end : crossings[last];
  tones.push({freq, start: crossings[first], seconds: (finish - crossings[first]) / kSampleRate});
}

// The tones of a sound log (sound.jsonl's lines).
export function tonesOfSoundLog(items) {
  const tones = [];
  let previous = null;
  for (const item of items) {
    if (previous && previous.freq === item.freq && previous.end === item.tick) {
      previous.ticks += item.ticks;
    } else {
      previous = {...item};
      tones.push(previous);
    }
    previous.end = item.tick + item.ticks;
  }
  return tones.filter(tone => tone.freq > 0)
      .map(tone => ({freq: tone.freq, tick: tone.tick, ticks: tone.ticks, seconds: tone.ticks * kQueueTickSeconds}));
}

// When each sample of the capture is heard, in seconds on the program's clock, from the times the page
// gave its buffers. The output timestamps behind them jitter by a few milliseconds while the latency
// holds still: each stretch of buffers played back to back takes its mean.
export function heardClock(bufferSizes, bufferHeardAt) {
  const starts = [];
  let total = 0;
  for (const size of bufferSizes) {
    starts.push(total);
    total += size;
  }
  const origins = bufferHeardAt.map((seconds, i) => seconds - starts[i] / kSampleRate);
  const smoothed = [];
  for (let from = 0, i = 1; i <= origins.length; i++) {
    if (i < origins.length && Math.abs(origins[i] - origins[i - 1]) < 0.02) continue;
    const mean = origins.slice(from, i).reduce((a, b) => a + b, 0) / (i - from);
    for (let k = from; k < i; k++) smoothed.push(mean);
    from = i;
  }
  return sample => {
    let i = starts.length - 1;
    while (i > 0 && starts[i] > sample) i--;
    return smoothed[i] + sample / kSampleRate;
  };
}

// The waits for sound in a headless run: the checkpoints reached one queue tick before a logged tone
// starts, which is where the wait test ends (before the last note of a tune, in the last tick of a tone
// that another follows). Each with the index of that tone among the log's tones.
export function waitsForSound(manifest, loggedTones) {
  return manifest.flatMap((checkpoint, index) => {
    if (checkpoint.event !== 'pause' && checkpoint.event !== 'sleep') return [];
    const tone = loggedTones.findIndex(t => t.tick === checkpoint.tick + 1);
    return tone < 0 ? [] : [{index, tone}];
  });
}
