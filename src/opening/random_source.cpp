#include "opening/random_source.h"

namespace askalot {

void RandomSource::seedRandomFromClock(long centiseconds) {
    generator_.seed(static_cast<std::mt19937::result_type>(centiseconds));
}

float RandomSource::nextRandom() {
    // The top 24 bits fill a float's mantissa exactly, so the result can never round up to 1.
    return static_cast<float>(generator_() >> 8) * 0x1p-24f;
}

}  // namespace askalot
