/*
 * Turns virtual time into queue ticks and sample counts, and samples back into time, through one
 * exact integer scaling whose rounding each caller picks.
 */
#include "backends/virtual/virtual_clock.h"

#include "machine/sound_queue.h"
#include "machine/square_wave.h"

namespace askalot {
namespace {

constexpr uint64_t kNanosecondsPerSecond = 1'000'000'000;

// floor or ceil of value * numerator / denominator, split so that no product exceeds
// denominator * numerator.
uint64_t scale(uint64_t value, uint64_t numerator, uint64_t denominator, bool roundUp) {
    const uint64_t whole = value / denominator;
    const uint64_t rest = value % denominator;
    const uint64_t part = rest * numerator;
    return whole * numerator + part / denominator + (roundUp && part % denominator != 0 ? 1 : 0);
}

}  // namespace

// The time must not be negative: the cast would wrap it to a huge count.
uint64_t queueTickAt(Time t) {
    return scale(static_cast<uint64_t>(t.count()), kTimerInputHz, kTimerPeriodsPerQueueTick * kNanosecondsPerSecond,
                 false);
}

uint64_t samplesBefore(Time t) {
    return scale(static_cast<uint64_t>(t.count()), SquareWave::kSampleRate, kNanosecondsPerSecond, true);
}

// Rounding up keeps this in step with samplesBefore: sample 1 gives 20834 ns, where samplesBefore
// counts 2 samples; at 20833 it still counts 1.
Time timeOfSample(uint64_t sample) {
    return Time(static_cast<Time::rep>(scale(sample, kNanosecondsPerSecond, SquareWave::kSampleRate, true)));
}

}  // namespace askalot
