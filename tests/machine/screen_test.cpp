/*
 * Checks that widenLevel scales a 6-bit level by 255 / 63 and rounds: 31 gives 125.47, so 125, and
 * 62 gives 250.95, so 251.
 */
#include "machine/screen.h"

#include <gtest/gtest.h>

#include <utility>

namespace askalot {
namespace {

TEST(Screen, WidensEachLevelRounded) {
    const std::pair<uint8_t, uint8_t> cases[] = {{0, 0},    {1, 4},    {2, 8},    {21, 85},
                                                 {31, 125}, {32, 130}, {62, 251}, {63, 255}};
    // Without int the level would be printed as a character.
    for (const auto& [level, widened] : cases) EXPECT_EQ(widenLevel(level), widened) << int{level};
}

}  // namespace
}  // namespace askalot
