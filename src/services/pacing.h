#pragma once
// How long the counted loops take. A modern processor would run them in microseconds and the user would
// see nothing, so each step waits for a deadline; this table is the one place to tune them.

#include <chrono>

namespace askalot {

using namespace std::chrono_literals;

// A 2000-step pause lasts 0.1 s; the ten title flashes about 2 s.
inline constexpr std::chrono::nanoseconds kBusyPauseStep = 50us;
// The opening: 25 passes of 256 palette writes, and 25 bursts of 48 repetitions of two circles (about 3 s).
inline constexpr std::chrono::nanoseconds kPaletteLoopRepetition = kBusyPauseStep;
inline constexpr std::chrono::nanoseconds kRingLoopRepetition = 2ms;
// A counted loop that ends late (a frame drawn or a coarse wait in its last step) leaves the delay to the
// next loop, which makes it up, so back-to-back loops keep to the sum of their steps. More than this (the
// program was stopped, say) is let go.
inline constexpr std::chrono::nanoseconds kPacingCatchUpLimit = 50ms;

}  // namespace askalot
