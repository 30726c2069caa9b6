/*
 * Checks that parseClock reads HH:MM:SS.cc as hundredths of a second, answers nullopt for
 * malformed or out-of-range text, and reads back what clockText writes.
 */
#include "machine/clock_text.h"

#include <gtest/gtest.h>

#include <utility>

namespace askalot {
namespace {

// 01:02:03.04 is 1 * 360000 + 2 * 6000 + 3 * 100 + 4 = 372304.
TEST(ClockText, IsHundredthsSinceMidnight) {
    // clang-format off
    const std::pair<const char*, std::optional<long>> cases[] = {
        {"00:00:00.00", 0},          {"12:00:00.00", 4'320'000}, {"01:02:03.04", 372'304},
        {"24:00:00.00", std::nullopt}, {"12:60:00.00", std::nullopt}, {"12:00:60.00", std::nullopt},
        {"1:00:00.00", std::nullopt},  {"12:00:00", std::nullopt},    {"12-00-00.00", std::nullopt},
        {"12:00:00.0a", std::nullopt}, {"23:59:59.99", 8'639'999},  {"", std::nullopt},
    };
    // clang-format on
    for (const auto& [text, centiseconds] : cases) EXPECT_EQ(parseClock(text), centiseconds) << text;
}

TEST(ClockText, IsWrittenAsItIsRead) {
    for (const long centiseconds : {0L, 372'304L, 4'320'000L, 8'639'999L}) {
        EXPECT_EQ(parseClock(clockText(centiseconds)), centiseconds) << clockText(centiseconds);
    }
    // The round trip alone would not notice another notation that parseClock also accepted.
    EXPECT_EQ(clockText(372'304), "01:02:03.04");
}

}  // namespace
}  // namespace askalot
