#!/usr/bin/env python3
"""Did askalot close its audio device before it ended?

    audio_thread_end.py TRACE AUDIO.raw

TRACE is `strace -f -e trace=openat,write,close,exit,exit_group` of the program, whose disk audio driver
wrote AUDIO.raw. The file must have been closed, and every thread that wrote it must have ended by itself,
before the process called exit_group: an audio thread still running at that point would have been killed
with the process, not stopped. Exit status 0 when so, 1 otherwise.
"""

import re
import sys

LINE = re.compile(r"^(\d+)\s+(?:<\.\.\. )?(\w+)[( ](.*)$")


def main(argv):
    if len(argv) != 3:
        print(__doc__, file=sys.stderr)
        return 2
    trace, audio = argv[1], argv[2]
    with open(trace) as f:
        calls = [m.groups() for m in map(LINE.match, f) if m]
    if not calls:
        print("FAIL: the trace is empty")
        return 1
    program = calls[0][0]
    # Processes that the program started end by exit_group of their own; their calls are not the program's.
    children = {tid for tid, call, _ in calls if call == "exit_group" and tid != program}
    fd = None
    opening = None  # the thread whose opening of the file is split
    writers = set()
    ended = set()
    closed = False
    exit_seen = False
    faults = []
    for tid, call, rest in calls:
        if tid in children:
            continue
        # A call that another thread interrupts is split: "<unfinished ...>", then "<... call resumed>".
        if call == "openat" and (f'"{audio}"' in rest or opening == tid):
            opened = re.search(r"= (\d+)$", rest.strip())
            fd, opening = (opened.group(1), None) if opened else (fd, tid)
        elif fd is not None and call == "write" and rest.startswith(f"{fd},") and tid != program:
            writers.add(tid)  # the audio thread; the main thread writes the last samples as it closes the file
        elif fd is not None and call == "close" and re.match(rf"{fd}[) ]", rest):
            closed = True
            fd = None
        elif call == "exit":
            ended.add(tid)
        elif call == "exit_group":
            exit_seen = True
            break
    if not writers:
        faults.append("no audio thread wrote the audio file")
    if not closed:
        faults.append("the audio file was not closed before the process ended")
    if writers - ended:
        faults.append(f"the audio thread {', '.join(sorted(writers - ended))} was still running at the end")
    if not exit_seen:
        faults.append("the trace has no end of the process")
    for fault in faults:
        print(f"FAIL: {fault}")
    if not faults:
        print(f"audio device closed: the file closed and its thread {', '.join(sorted(writers))} ended first")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
