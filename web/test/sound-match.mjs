// The tones in the samples the page played, and in the headless runner's sound log, as lists of
// {freq, seconds} to compare item by item. Items of the same pitch back to back are one tone in both.

const kSampleRate = 48000;
const kQueueTickSeconds = 2048 / 1193182;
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
  tones.push({freq, seconds: (finish - crossings[first]) / kSampleRate});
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
      .map(tone => ({freq: tone.freq, seconds: tone.ticks * kQueueTickSeconds}));
}
