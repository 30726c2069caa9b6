"""Lengths of the sleeps, the busy pauses, the opening and the title flashes, read from the trace of a run
in the window, against the clocks they count: sleeps in ticks of 1193182 / 65536 Hz, pauses in steps of the
pacing table."""

from dataclasses import dataclass

TIMER_HZ = 1193182
SLEEP_TICK_NS = 65536 * 1e9 / TIMER_HZ
BUSY_PAUSE_STEP_NS = 50_000  # the pacing table: one step of a busy pause
TITLE_FLASH_PAUSES = 20      # two pauses of 2000 steps in each of the ten flashes
# A busy pause sleeps when a millisecond ahead, so none of its waits asks for much more than that; a wait
# that asks for more belongs to whatever follows the pause.
_LONGEST_PAUSE_WAIT_NS = 1_100_000


@dataclass
class Span:
    what: str
    measured_ns: int
    expected_ns: float

    @property
    def error_ns(self):
        return self.measured_ns - self.expected_ns


def sleep_ticks(seconds):
    """18 ticks a second and one more for every five, the fifth rounded (3 and 4 round up)."""
    return 18 * seconds + seconds // 5 + (1 if seconds % 5 >= 3 else 0)


def sleeps(trace):
    """Each sleepSeconds, from its call to its return."""
    spans = []
    for checkpoint in trace.checkpoints:
        if checkpoint.event != "sleep":
            continue
        after = [wait for wait in trace.waits if wait.entered >= checkpoint.time]
        deadline = after[0].deadline
        # The sleep's waits all have its deadline; it ends with the first that reaches it or brings a key.
        end = next(wait.returned for wait in after
                   if wait.deadline == deadline and (wait.returned >= deadline or wait.got_input))
        spans.append(Span(f"sleepSeconds({checkpoint.value})", end - checkpoint.time,
                          sleep_ticks(checkpoint.value) * SLEEP_TICK_NS))
    return spans


def _pause_end(trace, checkpoint):
    later = [other.time for other in trace.checkpoints if other.time > checkpoint.time]
    bound = min(later) if later else float("inf")
    for wait in trace.waits:
        if wait.entered < checkpoint.time or wait.entered >= bound:
            continue
        if wait.deadline is None or wait.deadline - wait.entered > _LONGEST_PAUSE_WAIT_NS:
            return wait.entered
    return bound


def pauses(trace):
    """Each busyPause, from its call to the first wait of what follows it (an upper bound, by microseconds)."""
    return [Span(f"busyPause({checkpoint.value})", _pause_end(trace, checkpoint) - checkpoint.time,
                 checkpoint.value * BUSY_PAUSE_STEP_NS)
            for checkpoint in trace.checkpoints if checkpoint.event == "pause"]


def title_flashes(trace):
    """The ten flashes of the title: from the first of their pauses to the end of the last."""
    flash_pauses = [c for c in trace.checkpoints if c.event == "pause"][:TITLE_FLASH_PAUSES]
    end = _pause_end(trace, flash_pauses[-1])
    return Span("ten title flashes", end - flash_pauses[0].time, TITLE_FLASH_PAUSES * 2000 * BUSY_PAUSE_STEP_NS)


def opening(trace, virtual_ns):
    """The colour bursts: from the first frame on the window to the banner's sleep."""
    first_frame = trace.presents[0][0]
    banner = next(c.time for c in trace.checkpoints if c.event == "sleep")
    return Span("colour-burst opening, first frame to banner", banner - first_frame, virtual_ns)

