"""A whole run of askalot-bench in the window: the ten-question quiz typed key by key through the X
server, each typed character timed from its X key event to the first change of the X screen."""

import os
import random
import subprocess
import time
from dataclasses import dataclass

from harness import quiz
from harness.clock import now_ns
from harness.trace_file import TraceFollower, parse_checkpoint, read_trace

_KEY_TIMEOUT_NS = 500_000_000
_SETTLE_S = 0.08           # a prompt's frame is drawn by then
_GAP_S = (0.025, 0.06)     # between the frame of one key and the next key, at random: no beat with the frames
_POLL_S = 0.0001


@dataclass
class Press:
    number: int          # the program's inputs are numbered alike
    key: str
    sent: int
    seen: int | None     # when the watched cells of the X screen first changed
    timed: bool          # a character typed at a line input, whose cells are watched


@dataclass
class WindowRun:
    trace: object
    presses: list
    status: int
    peak_rss_kib: int
    directory: str


class _Typist:
    """Types at the window and, for a character at a line input, watches the two text cells it changes
    (its own and the next, where the cursor goes) for the first change on the X screen."""

    _COLUMNS, _ROWS = 80, 30  # the text grid of the 640 x 480 mode that the dialogue runs in

    def __init__(self, display, window):
        self._display = display
        _, x, y, width, height = window
        if width * 3 != height * 4:
            raise ValueError(f"the window is {width} x {height}: its picture does not fill it")
        self._origin = (x, y)
        self._cell = (width / self._COLUMNS, height / self._ROWS)
        self.presses = []

    def type_at_line(self, text, row, column):
        for offset, key in enumerate(text):
            area = self._cells(row, column + offset)
            before = self._display.screen.area(*area)
            sent = self._display.press(key)
            self._press_done(Press(len(self.presses) + 1, key, sent, self._first_change(area, before, sent), True))

    def type(self, key):
        self._press_done(Press(len(self.presses) + 1, key, self._display.press(key), None, False))

    def _press_done(self, press):
        self._display.release(press.key)
        self.presses.append(press)
        time.sleep(random.uniform(*_GAP_S))

    def _cells(self, row, column):
        if column + 1 > self._COLUMNS:
            raise ValueError("the benchmark's answers fit on their rows")
        width, height = self._cell
        # A pixel in from each edge: the smooth scaling blends the edges with the neighbours.
        left = self._origin[0] + round((column - 1) * width) + 1
        top = self._origin[1] + round((row - 1) * height) + 1
        return left, top, round(2 * width) - 2, round(height) - 2

    def _first_change(self, area, before, sent):
        while self._display.screen.area(*area) == before:
            if now_ns() - sent > _KEY_TIMEOUT_NS:
                return None
            time.sleep(_POLL_S)
        return now_ns()


def run_window(display, program, directory, environment=None):
    """The run with SDL's disk audio device writing directory/audio.raw, or in `environment` (which names
    the audio device); the trace is directory/trace.txt."""
    os.makedirs(directory, exist_ok=True)
    trace_path = os.path.join(directory, "trace.txt")
    if os.path.exists(trace_path):
        os.remove(trace_path)
    if environment is None:
        environment = dict(os.environ, SDL_AUDIODRIVER="disk", SDL_DISKAUDIOFILE=os.path.join(directory, "audio.raw"))
    environment = dict(environment, DISPLAY=display.name, ASKALOT_TRACE_FILE=trace_path)
    with open(os.path.join(directory, "stderr.txt"), "w") as errors:
        process = subprocess.Popen([program], env=environment, stderr=errors)
    follower = TraceFollower(trace_path, process)
    window = display.find_window("Askalot")
    display.focus(window[0])
    typist = _Typist(display, window)
    answers = iter(quiz.line_answers())
    while True:
        checkpoint = parse_checkpoint(follower.next_line({"checkpoint"}))
        if checkpoint.event == "line":
            time.sleep(_SETTLE_S)
            typist.type_at_line(next(answers), checkpoint.row, checkpoint.column)
            typist.type("\n")
        elif checkpoint.event == "key":
            time.sleep(_SETTLE_S)
            typist.type(" ")
        elif checkpoint.event == "exit":
            break
    _, status, usage = os.wait4(process.pid, 0)
    process.returncode = os.waitstatus_to_exitcode(status)
    follower.close()
    return WindowRun(read_trace(trace_path), typist.presses, process.returncode, usage.ru_maxrss, directory)
