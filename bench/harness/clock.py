"""The benchmark's clock: CLOCK_MONOTONIC_RAW, the clock that askalot's window and its trace run on."""

import time


def now_ns():
    return time.clock_gettime_ns(time.CLOCK_MONOTONIC_RAW)
