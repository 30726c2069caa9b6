#!/usr/bin/env python3
"""Does a recording of askalot's sound keep the headless runner's timeline?

    sound_log_match.py RECORDING.raw HEADLESS_OUT [FIRST LAST]

RECORDING.raw holds what a sound server played: 48000 Hz, mono, signed 16-bit little-endian. HEADLESS_OUT is
the headless runner's output folder of a run on the same keys: its sound.jsonl lists every item as it starts,
in queue ticks, and its manifest.jsonl the key waits. FIRST and LAST (1-based, inclusive) take only those
tones of the log, for a recording that holds only part of the run.

Every tone of the log must be in the recording in order, at its pitch within 1 %, as long as its ticks say,
and start within 5 ms of where the log puts it after aligning the first tone. A tone that follows a key wait
is aligned anew, since a real key comes when it is typed; so the check spans the quiet spells in which the
program's own time passes (its sleeps and pauses, the device's rests). The recording must not click or dip
(audio_check.py's rules). Exit status 0 when everything holds, 1 otherwise.
"""

import json
import os
import sys

import audio_check

PITCH_TOLERANCE = 0.01  # relative
ONSET_TOLERANCE = 0.005  # seconds
LENGTH_TOLERANCE = 0.5  # ticks
KEY_WAITS = {"line", "key"}
DROPOUT_TICKS = 8  # the shortest silence of a tune is 9 ticks


def read_jsonl(path):
    with open(path) as f:
        return [json.loads(line) for line in f if line.strip()]


def logged_tones(out):
    """The log's tones, each with whether a key wait came between it and the tone before."""
    waits = sorted(c["tick"] for c in read_jsonl(os.path.join(out, "manifest.jsonl")) if c["event"] in KEY_WAITS)
    tones = [item for item in read_jsonl(os.path.join(out, "sound.jsonl")) if item["freq"] > 0]
    previous = -1
    for tone in tones:
        tone["after_key"] = any(previous < w <= tone["tick"] for w in waits)
        previous = tone["tick"]
    return tones


def mended(items):
    """The recorded pitches with a dropout mended: a stretch that goes on at the same pitch after a gap
    shorter than any silence of a tune is one tone (the gap is a fault of its own)."""
    tones = []
    for item in items:
        before = tones[-1] if tones else None
        if (before and abs(item.pitch - before.pitch) <= PITCH_TOLERANCE * before.pitch
                and item.start - before.end < DROPOUT_TICKS * audio_check.SAMPLES_PER_TICK):
            before.end, before.end_error = item.end, item.end_error
        else:
            tones.append(item)
    return tones


def main(argv):
    if len(argv) not in (3, 5):
        print(__doc__, file=sys.stderr)
        return 2
    samples = audio_check.read_samples(argv[1])
    runs = audio_check.sounding_runs(samples)
    items = mended([item for start, end in runs for item in audio_check.split_by_pitch(samples, start, end)])
    tones = logged_tones(argv[2])
    if len(argv) == 5:
        tones = tones[int(argv[3]) - 1:int(argv[4])]
    faults = [f for start, end in runs for f in audio_check.level_faults(samples, start, end)]
    if len(items) != len(tones):
        faults.append(f"{len(items)} tones recorded, {len(tones)} in the log")
    worst = 0.0
    origin = None
    for k, (item, tone) in enumerate(zip(items, tones)):
        heard = audio_check.heard(tone["freq"])
        if abs(item.pitch - heard) > PITCH_TOLERANCE * heard:
            faults.append(f"tone {k + 1}: {item.pitch:.1f} Hz, not {heard:.1f}")
        if abs(item.ticks() - tone["ticks"]) > LENGTH_TOLERANCE + item.start_error + item.end_error:
            faults.append(f"tone {k + 1} ({tone['freq']} Hz): {item.ticks():.2f} ticks, not {tone['ticks']}")
        at = item.start / audio_check.SAMPLE_RATE
        logged_at = tone["tick"] / audio_check.SAMPLE_RATE * audio_check.SAMPLES_PER_TICK
        if origin is None or tone["after_key"]:
            origin = at - logged_at
            continue
        error = at - logged_at - origin
        worst = max(worst, abs(error))
        if abs(error) > ONSET_TOLERANCE:
            faults.append(f"tone {k + 1} ({tone['freq']} Hz at tick {tone['tick']}): {1000 * error:+.1f} ms")
    print(f"{len(samples) / audio_check.SAMPLE_RATE:.2f} s recorded, {len(items)} tones of {len(tones)} logged; "
          f"onsets within {1000 * worst:.1f} ms of the log")
    for fault in faults:
        print(f"FAIL: {fault}")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
