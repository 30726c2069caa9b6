"""The length of each sound of the run against the sum of its queue ticks at 1193182 / 2048 Hz: on the
audio device's own clock (its samples, which is what a sound card plays by) and on the wall clock; the
wall clock against the device's over the whole run; and the synthesiser's ticks against the samples it
wrote, at the end of the run."""

import array
import bisect
import json
from dataclasses import dataclass

SAMPLE_RATE = 48000
QUEUE_TICK_NS = 2048 * 1e9 / 1193182
# The verdicts' tones: two rising ones (455 and 610 Hz) for a right selection, one low one for a wrong one.
_RIGHT_TONES, _WRONG_TONE = (455, 610), 40
_SILENCE_BEFORE_A_NOTE = 600  # samples


def tick_start_sample(tick):
    """The first sample of a queue tick: ceil(tick * 48000 * 2048 / 1193182)."""
    return -(-tick * SAMPLE_RATE * 2048 // 1193182)


def ticks_ns(ticks):
    return ticks * QUEUE_TICK_NS


@dataclass
class Sound:
    what: str
    ticks: int          # the sum of its items' ticks
    first_tick: int     # where the window's synthesiser started it
    last_note_tick: int  # and its last sounding item
    device_ns: float    # its length in the device's samples
    wall_ns: float      # its length on the wall clock, by when the device asked for those samples
    gaps: int           # places where an item did not start as the one before it ended


def read_sound_log(path):
    """The headless runner's sound log: (tick, frequency, ticks) for each item as it started."""
    with open(path) as lines:
        return [(entry["tick"], entry["freq"], entry["ticks"]) for entry in map(json.loads, lines)]


def runs(items):
    """The items in runs that follow each other without a break."""
    found = []
    for item in items:
        if found and found[-1][-1][0] + found[-1][-1][2] == item[0]:
            found[-1].append(item)
        else:
            found.append([item])
    return found


def program_sounds(reference):
    """The run's sounds as the program makes them, from the reference run's items: the logo's scale runs
    and jingle, the welcome tune, the verdicts' tones of each question, the closing tune. In the
    reference the last three follow each other without a break, so they are told apart by their tones."""
    first, second, *rest = runs(reference)
    named = [("scale runs and jingle", first), ("welcome tune", second)]
    rest = [item for run in rest for item in run]
    index = 0
    while rest[index][1] in (*_RIGHT_TONES, _WRONG_TONE):
        count = len(_RIGHT_TONES) if rest[index][1] == _RIGHT_TONES[0] else 1
        named.append((f"verdict tones {len(named) - 1}", rest[index:index + count]))
        index += count
    return named + [("closing tune", rest[index:])]


class DeviceClock:
    """When the audio device asked for each sample, from the callbacks of the trace. The device closes
    after a quiet spell and opens again for the next sound; its samples go on where they stopped, so each
    opening (from its first sample on) is a stretch of the device's clock of its own."""

    def __init__(self, callbacks, opens):
        self._callbacks = sorted(callbacks, key=lambda callback: callback[1])
        self._firsts = [callback[1] for callback in self._callbacks]
        self._open_samples = sorted(sample for _, sample in opens)

    def time_of(self, sample):
        index = bisect.bisect_right(self._firsts, sample) - 1
        time, first, _ = self._callbacks[index]
        return time + (sample - first) * 1e9 / SAMPLE_RATE

    def drift(self):
        """Wall time less sound time over the openings, from the first callback of each to its last, and
        that wall time."""
        stretches = {}
        for callback in self._callbacks:
            opening = bisect.bisect_right(self._open_samples, callback[1])
            stretches.setdefault(opening, []).append(callback)
        drift = wall = 0
        for (t0, s0, _), *_, (t1, s1, _) in (c for c in stretches.values() if len(c) > 1):
            drift += (t1 - t0) - (s1 - s0) * 1e9 / SAMPLE_RATE
            wall += t1 - t0
        return drift, wall


def first_sound_delays(trace):
    """For each opening of the device for a sound queued while it was closed: from the first such item
    queued to the first sample of the first sounding item after the opening, on the wall clock (when the
    device asked for that sample)."""
    clock = DeviceClock(trace.audio, trace.audio_opens)
    delays = []
    previous_open = -1
    for open_time, open_sample in trace.audio_opens:
        wanted = [t for t in trace.audio_wanted if previous_open < t <= open_time]
        previous_open = open_time
        starts = [tick_start_sample(tick) for tick, frequency, _ in trace.items if frequency != 0]
        first = next((start for start in starts if start >= open_sample), None)
        if wanted and first is not None:
            delays.append(clock.time_of(first) - wanted[0])
    return delays


def sounds(reference_items, played_items, callbacks, opens):
    """Each sound of the reference run (the headless runner's, where no wait comes late), found among the
    items the window played, in order."""
    clock = DeviceClock(callbacks, opens)
    played = iter(played_items)
    result = []
    for name, sound in program_sounds(reference_items):
        mine = [next(item for item in played if item[1:] == wanted[1:]) for wanted in sound]
        gaps = sum(1 for before, after in zip(mine, mine[1:]) if before[0] + before[2] != after[0])
        start = tick_start_sample(mine[0][0])
        end = tick_start_sample(mine[-1][0] + mine[-1][2])
        last_note = next(item for item in reversed(mine) if item[1] != 0)
        result.append(Sound(name, sum(item[2] for item in sound), mine[0][0], last_note[0],
                            (end - start) * 1e9 / SAMPLE_RATE, clock.time_of(end) - clock.time_of(start), gaps))
    return result


class DeviceOutput:
    """The 16-bit samples that the disk device wrote. It writes its file anew at every opening, so the file
    holds the samples of the last opening, from `first_sample` on."""

    def __init__(self, path, first_sample):
        self._samples = array.array("h")
        self._first = first_sample
        with open(path, "rb") as audio:
            self._samples.frombytes(audio.read())

    def onset(self, expected_sample):
        """The first sample that sounds after the silence before `expected_sample` (the silent part of a
        note at the least: 9 ticks, less the few samples over which the sound before it fades out)."""
        expected = expected_sample - self._first
        start = max(0, expected - _SILENCE_BEFORE_A_NOTE)
        if any(self._samples[start:expected]):
            raise ValueError("no silence before the expected onset")
        return self._first + next(index for index in range(start, len(self._samples)) if self._samples[index] != 0)
