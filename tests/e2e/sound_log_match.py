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
(audio_check.py's rules), but for the edges of a dropout (a server on a loaded machine missed a buffer),
which are counted and mended: the tone may be short or long by the dropout, and the tones after it are
aligned anew. A dropout in a silence cannot be heard, but it puts whole cycles of the server's silence in
(128 samples or a multiple), while the tones of a stream that plays on are otherwise exact to the sample: such
a step is counted as a dropout too. After a rest the device starts anew on the program's time, so the tones
after one are held to the timeline of the last key again. Exit status 0 when everything holds, 1 otherwise.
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
SERVER_CYCLE = 128  # samples: a server that misses a cycle plays silence for whole cycles of 128 or more
CYCLE_SLACK = 8  # samples: how closely an onset is found
REST_SECONDS = 3  # the window's audio device rests after three seconds of quiet and starts anew on time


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
    shorter than any silence of a tune is one tone, and the gap is not counted in its length."""
    tones = []
    for item in items:
        before = tones[-1] if tones else None
        # An item's end is put where its sound begins to fade.
        gap = item.start - before.end - audio_check.RAMP if before else None
        if (before and abs(item.pitch - before.pitch) <= PITCH_TOLERANCE * before.pitch
                and gap < DROPOUT_TICKS * audio_check.SAMPLES_PER_TICK):
            before.end, before.end_error = item.end, item.end_error
            before.dropped += gap + audio_check.RAMP
        else:
            item.dropped = 0
            tones.append(item)
    return tones


def edge_faults(samples, runs):
    """The clicks and dips of the recording (audio_check.py's rules), and where the sound goes on after a
    dropout: a silence shorter than any of a tune's inside a sound, where a server on a loaded machine missed
    a buffer. Its edges are the server's, not the program's, so they are not counted as clicks."""
    gap = DROPOUT_TICKS * audio_check.SAMPLES_PER_TICK
    dropped = [following[0] - before[1] < gap for before, following in zip(runs, runs[1:])]
    faults = []
    for k, (start, end) in enumerate(runs):
        for fault in audio_check.level_faults(samples, start, end):
            if fault.startswith("a click at the start") and k > 0 and dropped[k - 1]:
                continue
            if fault.startswith("a click at the end") and k < len(dropped) and dropped[k]:
                continue
            faults.append(fault)
    return faults, {following[0] for following, after in zip(runs[1:], dropped) if after}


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
    faults, after_dropout = edge_faults(samples, runs)
    dropouts = len(after_dropout)
    # A tone that starts after a dropout may have lost a start too short to tell (up to a dropout's length).
    for item in items:
        item.dropped_before = DROPOUT_TICKS * audio_check.SAMPLES_PER_TICK if item.start in after_dropout else 0
    if len(items) != len(tones):
        faults.append(f"{len(items)} tones recorded, {len(tones)} in the log")
    worst = 0.0
    # The timeline: aligned at the first tone and after each key; after a dropout, on the sound as the server
    # went on with it; after a rest, on the program's time again, since the device starts anew on it.
    origin, keyed_origin, realign, last_end = None, None, False, None
    for k, (item, tone) in enumerate(zip(items, tones)):
        heard = audio_check.heard(tone["freq"])
        if abs(item.pitch - heard) > PITCH_TOLERANCE * heard:
            faults.append(f"tone {k + 1}: {item.pitch:.1f} Hz, not {heard:.1f}")
        # A dropout either lost the sound's samples or put its silence in between.
        length = item.ticks()
        dropped = (item.dropped + item.dropped_before) / audio_check.SAMPLES_PER_TICK
        if abs(length - tone["ticks"]) > LENGTH_TOLERANCE + item.start_error + item.end_error + dropped:
            faults.append(f"tone {k + 1} ({tone['freq']} Hz): {length:.2f} ticks, not {tone['ticks']}")
        at = item.start / audio_check.SAMPLE_RATE
        logged_at = tone["tick"] / audio_check.SAMPLE_RATE * audio_check.SAMPLES_PER_TICK
        rested = last_end is not None and item.start - last_end >= REST_SECONDS * audio_check.SAMPLE_RATE
        last_end = item.end
        if origin is None or tone["after_key"]:
            origin = keyed_origin = at - logged_at
            realign = item.dropped > 0
            continue
        if rested:
            origin, realign = keyed_origin, False
        # A tone whose start a dropout moved says nothing of the timeline; the next is aligned anew.
        if item.dropped_before:
            realign = True
            continue
        if realign:
            origin, realign = at - logged_at, item.dropped > 0
            continue
        realign = item.dropped > 0
        error = at - logged_at - origin
        # A dropout in a silence puts whole cycles of the server's silence in, and the tones of a stream that
        # plays on are otherwise exact to the sample: a step of whole cycles is the server's.
        cycles = round(error * audio_check.SAMPLE_RATE / SERVER_CYCLE)
        if not rested and cycles >= 1 and abs(error * audio_check.SAMPLE_RATE - cycles * SERVER_CYCLE) <= CYCLE_SLACK:
            dropouts += 1
            origin += cycles * SERVER_CYCLE / audio_check.SAMPLE_RATE
            error = at - logged_at - origin
        worst = max(worst, abs(error))
        if abs(error) > ONSET_TOLERANCE:
            faults.append(f"tone {k + 1} ({tone['freq']} Hz at tick {tone['tick']}): {1000 * error:+.1f} ms")
    print(f"{len(samples) / audio_check.SAMPLE_RATE:.2f} s recorded, {len(items)} tones of {len(tones)} logged; "
          f"onsets within {1000 * worst:.1f} ms of the log; {dropouts} dropouts (the server missed a buffer)")
    for fault in faults:
        print(f"FAIL: {fault}")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
