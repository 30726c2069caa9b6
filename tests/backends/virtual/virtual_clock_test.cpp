#include "backends/virtual/virtual_clock.h"

#include <gtest/gtest.h>

namespace askalot {
namespace {

constexpr Time seconds(long long s) { return Time(s * 1'000'000'000); }

TEST(VirtualClock, CountsQueueTicksDownward) {
    const std::pair<Time, uint64_t> cases[] = {
        {Time(0), 0},
        {Time(1'716'418), 0},  // tick 1 begins at 2048 / 1193182 s = 1716418.79 ns
        {Time(1'716'419), 1},
        {seconds(1), 582},
        {seconds(36'000), 20'973'902},        // ten hours: 20973902.34
        {seconds(1'000'000), 582'608'398},    // far past where a plain product would overflow
    };
    for (const auto& [time, tick] : cases) EXPECT_EQ(queueTickAt(time), tick) << time.count();
}

TEST(VirtualClock, MapsSamplesAndTimesOntoEachOther) {
    // Sample n plays at n / 48000 s; sample 1 at 20833.33 ns.
    const std::pair<Time, uint64_t> before[] = {
        {Time(0), 0}, {Time(1), 1}, {Time(20'833), 1}, {Time(20'834), 2}, {seconds(1), 48'000},
        {seconds(1'000'000), 48'000'000'000},
    };
    for (const auto& [time, samples] : before) EXPECT_EQ(samplesBefore(time), samples) << time.count();

    const std::pair<uint64_t, Time> at[] = {
        {0, Time(0)}, {1, Time(20'834)}, {3, Time(62'500)}, {48'000, seconds(1)},
        {48'000'000'000, seconds(1'000'000)},
    };
    for (const auto& [sample, time] : at) {
        EXPECT_EQ(timeOfSample(sample), time) << sample;
        // The sample plays at that time, not before it.
        EXPECT_EQ(samplesBefore(timeOfSample(sample)), sample + (sample % 3 == 0 ? 0 : 1)) << sample;
    }
}

}  // namespace
}  // namespace askalot
