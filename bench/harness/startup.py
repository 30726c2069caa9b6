"""Start-up, askalot against a minimal SDL2 program, by turns in the same X server: from exec to the first
presented frame, and the peak resident memory of each."""

import os
import signal
import statistics
import subprocess
from dataclasses import dataclass

from harness.clock import now_ns
from harness.trace_file import TraceFollower

RUNS = 10


@dataclass
class StartUp:
    first_frame_ms: float
    peak_rss_kib: int
    renderer: str = ""


def _minimal(display, program):
    started = now_ns()
    process = subprocess.Popen([program], env=dict(os.environ, DISPLAY=display.name), stdout=subprocess.PIPE,
                               stderr=subprocess.DEVNULL, text=True)
    _, presented, renderer = process.stdout.readline().split()
    process.stdout.close()
    _, _, usage = os.wait4(process.pid, 0)
    process.returncode = 0
    return StartUp((int(presented) - started) / 1e6, usage.ru_maxrss, renderer)


def _askalot(display, program, directory):
    trace_path = os.path.join(directory, "startup-trace.txt")
    if os.path.exists(trace_path):
        os.remove(trace_path)
    environment = dict(os.environ, DISPLAY=display.name, SDL_AUDIODRIVER="disk",
                       SDL_DISKAUDIOFILE=os.path.join(directory, "startup-audio.raw"), ASKALOT_TRACE_FILE=trace_path)
    started = now_ns()
    process = subprocess.Popen([program], env=environment, stderr=subprocess.DEVNULL)
    follower = TraceFollower(trace_path, process)
    presented = int(follower.next_line({"present"}, timeout=30)[1])
    follower.close()
    # As closing the window does: the run ends at once.
    process.send_signal(signal.SIGTERM)
    _, _, usage = os.wait4(process.pid, 0)
    process.returncode = 0
    return StartUp((presented - started) / 1e6, usage.ru_maxrss)


def compare_start_up(display, askalot, minimal, directory):
    """Medians over RUNS runs of each: (askalot, minimal)."""
    askalot_runs, minimal_runs = [], []
    for _ in range(RUNS):
        minimal_runs.append(_minimal(display, minimal))
        askalot_runs.append(_askalot(display, askalot, directory))

    def median(runs):
        return StartUp(statistics.median(run.first_frame_ms for run in runs),
                       int(statistics.median(run.peak_rss_kib for run in runs)), runs[0].renderer)
    return median(askalot_runs), median(minimal_runs)
