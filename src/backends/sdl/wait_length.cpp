#include "backends/sdl/wait_length.h"

#include <algorithm>
#include <climits>

#include "machine/ticks.h"

namespace askalot {

int millisecondsToWait(Time span) {
    using std::chrono::milliseconds;
    constexpr Time kLongWait = milliseconds(100);  // late by a tenth of a millisecond at most
    const auto ms = span < kLongWait ? ceilTo<milliseconds>(span) : floorTo<milliseconds>(span - span / 500);
    return static_cast<int>(std::min<milliseconds::rep>(ms.count(), INT_MAX));
}

}  // namespace askalot
