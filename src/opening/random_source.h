#pragma once
// The opening's random source: uniform single-precision fractions in [0, 1), seeded from the time of day
// so that every run fires its bursts at other places.

#include <random>

namespace askalot {

class RandomSource {
public:
    // centiseconds: the time of day in hundredths of a second since midnight.
    void seedRandomFromClock(long centiseconds);
    float nextRandom();

private:
    std::mt19937 generator_;
};

}  // namespace askalot
