#!/usr/bin/env python3
"""Checks what askalot sent to the speakers, as SDL's disk audio driver wrote it.

    audio_check.py AUDIO.raw CHECK...

AUDIO.raw holds the device's samples: 48000 Hz, mono, signed 16-bit little-endian, as the program opens the
device. The checks:

    closing-tune    the closing tune: thirty notes of 69 queue ticks, each followed by 9 silent ticks, a
                    rest of 108 after the fifteenth, 2448 ticks in all, at the pitches of octave 1
    correct-tones   the verdict of a correct selection: 455 Hz then 610 Hz, 99 ticks each, back to back
    wrong-tone      the verdict of a wrong selection: 40 Hz for 330 ticks
    ends-in-a-tune  the capture ends while a tune plays: the device was closed in the middle of it (no
                    silence in a tune lasts a quarter of a second)
    ends-in-silence the capture ends in a quarter of a second of silence

Pitches are those the tone generator makes: 1193182 / (1193180 div f) Hz. Everywhere in the capture a sound
must start and stop on the synthesiser's short ramp (no click), and keep its level between its start and its
stop (no gap). Exit status 0 when every check passes, 1 otherwise.
"""

import array
import sys

SAMPLE_RATE = 48000
TIMER_HZ = 1193182
SAMPLES_PER_TICK = SAMPLE_RATE * 2048 / TIMER_HZ  # 82.39
RAMP = 23  # samples the level takes to fall to nothing after a sound stops
MIN_SILENCE = 40  # shorter runs of zeros are not silences (none is shorter than a queue tick)
PITCH_TOLERANCE = 0.003  # relative
EDGE_TOLERANCE = 0.1  # ticks: where a sound borders on silence, its end is known to the sample

# The closing tune's notes in octave 1.
NOTE_HZ = {"C": 131, "D": 147, "E": 165, "F": 175}
CLOSING_NOTES = "FEDCFEDCFEDCEEE" + "EDEDEFEDEFEDEFF"


def heard(frequency):
    return TIMER_HZ / (1193180 // frequency)


class Item:
    """A stretch of one pitch: from sample `start` to `end` (exclusive). Where it borders on another pitch,
    not on silence, its end is known only to a period: `start_error` and `end_error`, in ticks."""

    def __init__(self, start, end, pitch, start_error, end_error):
        self.start, self.end, self.pitch = start, end, pitch
        self.start_error, self.end_error = start_error, end_error

    def ticks(self):
        return (self.end - self.start) / SAMPLES_PER_TICK


def read_samples(path):
    samples = array.array("h")
    with open(path, "rb") as f:
        samples.frombytes(f.read())
    if sys.byteorder != "little":
        samples.byteswap()
    return samples


def sounding_runs(samples):
    """(first, last + 1) of each run of sound between silences."""
    runs = []
    start = None
    zeros = 0
    for i, s in enumerate(samples):
        if s == 0:
            zeros += 1
            if start is not None and zeros == MIN_SILENCE:
                runs.append((start, i - MIN_SILENCE + 1))
                start = None
        else:
            if start is None:
                start = i
            zeros = 0
    if start is not None:
        # The capture may end in a short silence, or in the middle of a sound (the device was closed).
        runs.append((start, len(samples) - zeros))
    return runs


def rising_crossings(samples, start, end):
    crossings = []
    for i in range(start + 1, end):
        a, b = samples[i - 1], samples[i]
        if a < 0 <= b:
            crossings.append(i - 1 + a / (a - b))
    return crossings


def split_by_pitch(samples, start, end):
    """The run as stretches of one pitch each: a new stretch begins where the period changes."""
    crossings = rising_crossings(samples, start, end)
    stretches = []
    first = 0
    for k in range(2, len(crossings)):
        period = crossings[k] - crossings[k - 1]
        reference = (crossings[k - 1] - crossings[first]) / (k - 1 - first) if k - 1 > first else period
        if abs(period - reference) > 0.03 * reference and k - 1 > first:
            stretches.append((first, k - 1))
            first = k - 1
    stretches.append((first, len(crossings) - 1))
    # The period that holds the change of pitch belongs to neither: a stretch of a period or two is dropped
    # and the border put in its middle.
    stretches = [(a, b) for a, b in stretches if b - a >= 3]
    items = []
    for n, (a, b) in enumerate(stretches):
        pitch = SAMPLE_RATE * (b - a) / (crossings[b] - crossings[a])
        if n == 0:
            item_start, start_error = start, EDGE_TOLERANCE
        else:
            before = crossings[stretches[n - 1][1]]
            item_start, start_error = int(round((before + crossings[a]) / 2)), (crossings[a] - before) / SAMPLES_PER_TICK
        if n == len(stretches) - 1:
            item_end, end_error = end - RAMP, EDGE_TOLERANCE
        else:
            after = crossings[stretches[n + 1][0]]
            item_end, end_error = int(round((crossings[b] + after) / 2)), (after - crossings[b]) / SAMPLES_PER_TICK
        items.append(Item(item_start, item_end, pitch, start_error, end_error))
    return items


def level_faults(samples, start, end):
    """Where a run clicks or dips: its first and last samples must ramp, its inside must keep its level."""
    faults = []
    peak = max(abs(s) for s in samples[start:end])
    if max(abs(s) for s in samples[start:start + 3]) > peak / 4:
        faults.append(f"a click at the start of the sound at {start / SAMPLE_RATE:.3f} s")
    if end < len(samples) and max(abs(s) for s in samples[end - 3:end]) > peak / 4:
        faults.append(f"a click at the end of the sound at {end / SAMPLE_RATE:.3f} s")
    # A square wave is at full level but for the sample or two of each edge.
    for i in range(start + RAMP + 2, end - RAMP - 10, 4):
        if sum(1 for s in samples[i:i + 8] if abs(s) >= peak / 2) < 4:
            faults.append(f"the sound dips at {i / SAMPLE_RATE:.3f} s")
            break
    return faults


def pitch_matches(item, frequency):
    return abs(item.pitch - heard(frequency)) <= PITCH_TOLERANCE * heard(frequency)


def span_fault(what, first, last, ticks):
    """Whether the sound from the start of `first` to the end of `last` lasts `ticks`, within what is known."""
    measured = (last.end - first.start) / SAMPLES_PER_TICK
    if abs(measured - ticks) > first.start_error + last.end_error:
        return f"{what}: {measured:.2f} ticks, not {ticks}"
    return None


def find_sequence(items, frequencies):
    for i in range(len(items) - len(frequencies) + 1):
        if all(pitch_matches(items[i + k], f) for k, f in enumerate(frequencies)):
            return i
    return None


def check_closing_tune(samples, items):
    frequencies = [NOTE_HZ[n] for n in CLOSING_NOTES]
    at = find_sequence(items, frequencies)
    if at is None:
        return ["the closing tune is not in the capture"]
    notes = items[at:at + len(frequencies)]
    faults = [f for k, n in enumerate(notes) if (f := span_fault(f"note {k + 1}", n, n, 69))]
    for k in range(len(notes) - 1):
        silence = (notes[k + 1].start - notes[k].end) / SAMPLES_PER_TICK
        wanted = 9 + 108 if k == 14 else 9
        if abs(silence - wanted) > 2 * EDGE_TOLERANCE:
            faults.append(f"silence after note {k + 1}: {silence:.2f} ticks, not {wanted}")
    # The last note's silence merges with the quiet after the tune.
    total = (notes[-1].end - notes[0].start) / SAMPLES_PER_TICK + 9
    print(f"closing tune: {len(notes)} notes, {total:.2f} queue ticks = {total * 2048 / TIMER_HZ:.3f} s")
    fault = span_fault("the closing tune", notes[0], notes[-1], 2448 - 9)
    return faults + ([fault] if fault else [])


def check_correct_tones(samples, items):
    at = find_sequence(items, [455, 610])
    if at is None:
        return ["455 Hz followed by 610 Hz is not in the capture"]
    first, second = items[at], items[at + 1]
    print(f"correct tones: {first.pitch:.1f} Hz {first.ticks():.1f} ticks, {second.pitch:.1f} Hz "
          f"{second.ticks():.1f} ticks, {(second.end - first.start) / SAMPLES_PER_TICK:.2f} ticks together")
    faults = [span_fault("455 Hz", first, first, 99), span_fault("610 Hz", second, second, 99),
              span_fault("455 and 610 Hz together", first, second, 198)]
    if first.end != second.start:
        faults.append("a silence between 455 and 610 Hz")
    return [f for f in faults if f]


def check_wrong_tone(samples, items):
    at = find_sequence(items, [40])
    if at is None:
        return ["a 40 Hz tone is not in the capture"]
    tone = items[at]
    print(f"wrong tone: {tone.pitch:.2f} Hz, {tone.ticks():.2f} ticks")
    fault = span_fault("40 Hz", tone, tone, 330)
    return [fault] if fault else []


def check_ends_in_a_tune(samples, items):
    tail = samples[-SAMPLE_RATE // 4:]
    print(f"the capture's last quarter of a second: {sum(1 for s in tail if s != 0)} samples of sound")
    return [] if any(tail) else ["the capture ends in silence, not in a tune"]


def check_ends_in_silence(samples, items):
    tail = samples[-SAMPLE_RATE // 4:]
    return ["the capture ends in sound, not in silence"] if any(tail) else []


CHECKS = {"closing-tune": check_closing_tune, "correct-tones": check_correct_tones, "wrong-tone": check_wrong_tone,
          "ends-in-a-tune": check_ends_in_a_tune, "ends-in-silence": check_ends_in_silence}


def main(argv):
    if len(argv) < 3 or any(c not in CHECKS for c in argv[2:]):
        print(__doc__, file=sys.stderr)
        return 2
    samples = read_samples(argv[1])
    runs = sounding_runs(samples)
    items = [item for start, end in runs for item in split_by_pitch(samples, start, end)]
    print(f"{len(samples) / SAMPLE_RATE:.2f} s captured, {len(runs)} sounds, {len(items)} pitches")
    faults = [f for start, end in runs for f in level_faults(samples, start, end)]
    for check in argv[2:]:
        faults += CHECKS[check](samples, items)
    for fault in faults:
        print(f"FAIL: {fault}")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
