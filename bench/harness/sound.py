"""The length of each sound of the run against the sum of its queue ticks at 1193182 / 2048 Hz: on the
audio device's own clock (its samples, which is what a sound card plays by) and on the wall clock; the
wall clock against the device's over the whole run; the synthesiser's ticks against the samples it
wrote; and a recording through a sound server against the headless run's timeline."""

import array
import bisect
import json
from dataclasses import dataclass

SAMPLE_RATE = 48000
QUEUE_TICK_NS = 2048 * 1e9 / 1193182
# The verdicts' tones: two rising ones (455 and 610 Hz) for a right selection, one low one for a wrong one.
_RIGHT_TONES, _WRONG_TONE = (455, 610), 40
_DROPOUT_TICKS = 8  # a tune's shortest silence is 9
_DROPOUT_SAMPLES = _DROPOUT_TICKS * SAMPLE_RATE * 2048 // 1193182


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
    """When the audio device asked for each sample, from the callbacks of the trace. The device rests
    through a quiet spell and plays again for the next sound; its samples go on where they stopped, so each
    stretch between rests (from its first sample on) is a stretch of the device's clock of its own."""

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
    """For each end of a rest (or opening) of the device for a sound queued while it rested: from the first
    such item queued to the first sample of the first sounding item after it, on the wall clock (when the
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


def sound_onsets(path):
    """Where each sound of a recording or of the disk device's file starts: the first sample that sounds
    after a silence (a sound fades out over a few samples). A silence shorter than any of a tune's (9
    ticks) is a dropout of the device's, inside a sound."""
    samples = array.array("h")
    with open(path, "rb") as audio:
        samples.frombytes(audio.read())
    onsets, zeros = [], _DROPOUT_SAMPLES
    for index, sample in enumerate(samples):
        if sample == 0:
            zeros += 1
        else:
            if zeros >= _DROPOUT_SAMPLES:
                onsets.append(index)
            zeros = 0
    return onsets


def sound_starts(items):
    """The ticks of the items that start a sound that can be heard as one: a tone after at least 8 ticks
    without one, or the first."""
    starts, tone_end = [], None
    for tick, frequency, ticks in items:
        if frequency == 0:
            continue
        if tone_end is None or tick - tone_end >= _DROPOUT_TICKS:
            starts.append(tick)
        tone_end = tick + ticks
    return starts


def _nearest(onsets, sample):
    index = bisect.bisect_left(onsets, sample)
    return min(onsets[max(index - 1, 0):index + 1], key=lambda onset: abs(onset - sample))


def output_errors(onsets, items, opens):
    """The disk device's file against the items the synthesiser played: each sound's onset in the file,
    measured from the first sound of its stretch between rests, less the same distance in its ticks. After
    a rest the device sends a lead of silence that the synthesiser's samples do not count, so stretches
    are compared each on its own: a stretch's first sound is the next onset in the file, the others the
    onsets nearest to where their ticks put them. In seconds."""
    rest_ends = sorted(sample for _, sample in opens)
    errors, first, last = [], None, -1
    for start in (tick_start_sample(tick) for tick in sound_starts(items)):
        stretch = bisect.bisect_right(rest_ends, start)
        if first is None or first[0] != stretch:
            following = [onset for onset in onsets if onset > last]
            if not following:
                return errors + [float("inf")]
            first = (stretch, start, following[0])
            last = following[0]
            continue
        last = _nearest(onsets, first[2] + start - first[1])
        errors.append(((last - first[2]) - (start - first[1])) / SAMPLE_RATE)
    return errors


def heard_onset_errors(onsets, reference_items, last_tick):
    """A recording of the window through a sound server against the headless run's timeline: for each sound
    that starts before `last_tick`, the recorded onset nearest to where the log puts it, after aligning
    the first, less the log's time; and the onsets among them that no sound accounts for (dropouts: the
    server missed a buffer). In seconds."""
    starts = [tick * QUEUE_TICK_NS / 1e9 for tick in sound_starts(reference_items) if tick < last_tick]
    heard = [onset / SAMPLE_RATE for onset in onsets]
    origin = heard[0] - starts[0]
    errors = [_nearest(heard, start + origin) - start - origin for start in starts]
    end = starts[-1] + origin + 1
    return errors, sum(1 for onset in heard if onset < end) - len(starts)
