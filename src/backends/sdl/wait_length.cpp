#include "backends/sdl/wait_length.h"

#include <algorithm>
#include <climits>

namespace askalot {

int millisecondsToWait(Time span) {
    using std::chrono::milliseconds;
    constexpr Time kLongWait = milliseconds(100);  // late by a tenth of a millisecond at most
    const auto ms = span < kLongWait ? (span + milliseconds(1) - Time(1)) / milliseconds(1)
                                     : (span - span / 500) / milliseconds(1);
    return static_cast<int>(std::min<decltype(ms)>(ms, INT_MAX));
}

}  // namespace askalot
