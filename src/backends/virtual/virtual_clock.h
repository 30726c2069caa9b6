#pragma once
// Conversions between virtual time (nanoseconds since the start), sound-queue ticks and audio samples,
// in whole numbers, so that long runs neither drift nor overflow.

#include <cstdint>

#include "machine/platform.h"

namespace askalot {

// The queue tick under way at time t: floor(t * 1193182 / 2048 s).
uint64_t queueTickAt(Time t);
// How many samples play before time t (sample n plays at n / 48000 s): ceil(t * 48000 / s).
uint64_t samplesBefore(Time t);
// The first nanosecond at or after the moment sample n plays.
Time timeOfSample(uint64_t sample);

}  // namespace askalot
