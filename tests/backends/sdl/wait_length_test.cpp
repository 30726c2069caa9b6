#include "backends/sdl/wait_length.h"

#include <gtest/gtest.h>

#include <array>
#include <climits>

namespace askalot {
namespace {

using namespace std::chrono_literals;

TEST(WaitLength, ShortWaitsRoundUpSoNoneEndsEarly) {
    struct Case {
        Time span;
        int milliseconds;
    };
    constexpr std::array cases{
        Case{1ns, 1}, Case{300us, 1}, Case{1ms, 1}, Case{1ms + 1ns, 2}, Case{16ms + 700us, 17}, Case{100ms - 1ns, 100},
    };
    for (const Case& c : cases) EXPECT_EQ(millisecondsToWait(c.span), c.milliseconds) << c.span.count() << " ns";
}

// The kernel may end a wait late by a thousandth of it: a long wait asks for so much less that even then
// it wakes before its deadline, and leaves only a short wait, late by microseconds, for the rest.
TEST(WaitLength, LongWaitsWakeBeforeTheirDeadlineEvenWhenLate) {
    for (const Time span : std::array<Time, 6>{100ms, 999ms, 2s, 4998237us, 6s, 1h}) {
        const Time asked = std::chrono::milliseconds(millisecondsToWait(span));
        EXPECT_LE(asked + asked / 1000, span) << span.count() << " ns";
        EXPECT_LE(span - asked, span / 250 + 1ms) << span.count() << " ns";
    }
}

TEST(WaitLength, WaitsBeyondSdlsRangeAskForTheMost) {
    EXPECT_EQ(millisecondsToWait(std::chrono::hours(1000)), INT_MAX);
}

}  // namespace
}  // namespace askalot
