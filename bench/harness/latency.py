"""Key-to-screen latency: from the X key event to the first change of the X screen, with the share of it
that the program took from being handed the key to the frame it drew."""

import bisect
import math
from dataclasses import dataclass


@dataclass
class Latencies:
    to_screen_ms: list     # X key event to the X screen changed
    to_program_ms: list    # X key event to the program handed the key
    to_frame_ms: list      # the program handed the key to its frame presented
    missed: int            # typed characters that changed nothing within half a second


def percentile(values, share):
    """The nearest-rank percentile: the smallest value that `share` of them do not exceed."""
    ordered = sorted(values)
    return ordered[max(0, math.ceil(share * len(ordered)) - 1)]


def latencies(run):
    handed = dict((number, time) for time, number in run.trace.inputs)
    present_times = [present[0] for present in run.trace.presents]
    result = Latencies([], [], [], 0)
    for press in run.presses:
        if not press.timed:
            continue
        if press.seen is None:
            result.missed += 1
            continue
        result.to_screen_ms.append((press.seen - press.sent) / 1e6)
        given = handed[press.number]
        result.to_program_ms.append((given - press.sent) / 1e6)
        # The first frame after the key was handed over is the one that shows it: the program draws a key
        # before it waits again.
        index = bisect.bisect_left(present_times, given)
        if index < len(present_times):
            result.to_frame_ms.append((present_times[index] - given) / 1e6)
    return result
