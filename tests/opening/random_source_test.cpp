/*
 * Checks that seeding RandomSource from a time of day makes its fractions repeatable, and that
 * they spread evenly over zero up to but not including one.
 */
#include "opening/random_source.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace askalot {
namespace {

// Each call seeds a new source, so two calls with the same time can be compared as whole
// sequences.
std::vector<float> firstFractions(long centiseconds, int count) {
    RandomSource random;
    random.seedRandomFromClock(centiseconds);
    std::vector<float> fractions;
    for (int i = 0; i < count; ++i) fractions.push_back(random.nextRandom());
    return fractions;
}

TEST(RandomSourceTest, TheSameTimeOfDayGivesTheSameBurstPlacesAndAnotherGivesOthers) {
    const long noon = 12L * 60 * 60 * 100;
    EXPECT_EQ(firstFractions(noon, 50), firstFractions(noon, 50));
    EXPECT_NE(firstFractions(noon, 50), firstFractions(noon + 1, 50));
    // Midnight seeds too: zero is a valid time of day.
    EXPECT_NE(firstFractions(0, 50), firstFractions(noon, 50));
}

TEST(RandomSourceTest, FractionsFillZeroToOneEvenlyAndNeverReachOne) {
    std::array<int, 10> tenths{};
    for (const float f : firstFractions(4321, 20000)) {
        ASSERT_GE(f, 0.0f);
        ASSERT_LT(f, 1.0f);
        // The assertions above end the test on a fraction outside the range, which keeps this
        // index within 0 to 9.
        ++tenths[static_cast<std::size_t>(f * 10)];
    }
    // 20000 draws over ten bins average 2000 each; the limits allow 300 either way.
    for (const int count : tenths) {
        EXPECT_GT(count, 1700);
        EXPECT_LT(count, 2300);
    }
}

}  // namespace
}  // namespace askalot
