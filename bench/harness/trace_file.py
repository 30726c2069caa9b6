"""The trace that askalot-bench writes (its format is described in bench/trace/event_trace.h): followed
while the program runs, for its checkpoints, and read whole afterwards."""

import os
import time
from dataclasses import dataclass, field


@dataclass
class Checkpoint:
    time: int
    cpu: int         # processor time of the whole process so far
    thread_cpu: int  # and of the program's thread
    event: str
    value: int
    mode: int
    row: int     # the text cursor
    column: int


@dataclass
class Wait:
    returned: int
    deadline: int | None  # None: a wait for a key, with no deadline
    entered: int
    got_input: bool


@dataclass
class Trace:
    run_time: int = 0
    run_cpu: int = 0
    run_thread_cpu: int = 0
    checkpoints: list = field(default_factory=list)
    waits: list = field(default_factory=list)
    inputs: list = field(default_factory=list)    # (time, number)
    presents: list = field(default_factory=list)  # (time, inputs handed over, took)
    audio: list = field(default_factory=list)     # (time, first sample, samples)
    items: list = field(default_factory=list)     # (tick, frequency, ticks)
    audio_opens: list = field(default_factory=list)   # (time, first sample)
    audio_wanted: list = field(default_factory=list)  # times


def parse_checkpoint(words):
    return Checkpoint(int(words[1]), int(words[2]), int(words[3]), words[4], *map(int, words[5:9]))


def read_trace(path):
    trace = Trace()
    with open(path) as lines:
        for line in lines:
            words = line.split()
            kind = words[0] if words else ""
            if kind == "run":
                trace.run_time, trace.run_cpu, trace.run_thread_cpu = map(int, words[1:4])
            elif kind == "checkpoint":
                trace.checkpoints.append(parse_checkpoint(words))
            elif kind == "wait":
                deadline = None if words[2] == "forever" else int(words[2])
                trace.waits.append(Wait(int(words[1]), deadline, int(words[3]), words[4] == "input"))
            elif kind == "input":
                trace.inputs.append((int(words[1]), int(words[2])))
            elif kind == "present":
                trace.presents.append((int(words[1]), int(words[2]), int(words[3])))
            elif kind == "audio":
                trace.audio.append((int(words[1]), int(words[2]), int(words[3])))
            elif kind == "item":
                trace.items.append((int(words[1]), int(words[2]), int(words[3])))
            elif kind == "audio-open":
                trace.audio_opens.append((int(words[1]), int(words[2])))
            elif kind == "audio-wanted":
                trace.audio_wanted.append(int(words[1]))
    return trace


class TraceFollower:
    """Hands out the lines of the trace as they are written (the program flushes at checkpoints)."""

    def __init__(self, path, process):
        self._path = path
        self._process = process
        self._file = None
        self._partial = ""

    def next_line(self, wanted, timeout=60.0):
        """The next line whose first word is in `wanted`, split into words."""
        deadline = time.monotonic() + timeout
        while True:
            for line in self._new_lines():
                words = line.split()
                if words and words[0] in wanted:
                    return words
            if self._process.poll() is not None:
                raise RuntimeError(f"the program ended (status {self._process.returncode}) before {wanted}")
            if time.monotonic() > deadline:
                raise RuntimeError(f"no {wanted} in the trace after {timeout} s")
            time.sleep(0.002)

    def _new_lines(self):
        if self._file is None:
            if not os.path.exists(self._path):
                return []
            self._file = open(self._path)
        if os.fstat(self._file.fileno()).st_size < self._file.tell():
            raise RuntimeError(f"{self._path} was written anew while being followed")
        self._partial += self._file.read()
        *complete, self._partial = self._partial.split("\n")
        return complete

    def close(self):
        if self._file is not None:
            self._file.close()
