#pragma once
// The machine's units of time as std::chrono durations, and the one way to convert between them: exactly,
// in whole numbers, so that long runs neither drift nor overflow. A conversion never rounds to the nearest:
// it names the boundary it wants, the one at or before the moment (the unit under way) or the one at or
// after it (the first unit not begun before it).

#include <chrono>
#include <cstdint>
#include <ratio>

namespace askalot {

// The PC timer's input; the sound queue advances every 2048 of its periods, the system clock every 65536.
inline constexpr long kTimerInputHz = 1193182;
using QueueTicks = std::chrono::duration<int64_t, std::ratio<2048, kTimerInputHz>>;
using ClockTicks = std::chrono::duration<int64_t, std::ratio<65536, kTimerInputHz>>;
// The audio: one sample at 48000 Hz.
using Samples = std::chrono::duration<int64_t, std::ratio<1, 48000>>;

namespace ticks_detail {

__extension__ using Wide = __int128;  // holds any count times any of the ratios between these units

template <class To, bool Up, class Rep, class Period>
constexpr To convert(std::chrono::duration<Rep, Period> from) {
    using Ratio = std::ratio_divide<Period, typename To::period>;
    const Wide product = static_cast<Wide>(from.count()) * Ratio::num;
    Wide whole = product / Ratio::den;  // toward zero
    const bool exact = product % Ratio::den == 0;
    if (!exact && Up && product > 0) ++whole;
    if (!exact && !Up && product < 0) --whole;
    return To(static_cast<typename To::rep>(whole));
}

}  // namespace ticks_detail

// The whole units of To at or before `from`: the unit under way.
template <class To, class Rep, class Period>
constexpr To floorTo(std::chrono::duration<Rep, Period> from) {
    return ticks_detail::convert<To, false>(from);
}

// The whole units of To at or after `from`: the first unit that does not begin before it.
template <class To, class Rep, class Period>
constexpr To ceilTo(std::chrono::duration<Rep, Period> from) {
    return ticks_detail::convert<To, true>(from);
}

}  // namespace askalot
