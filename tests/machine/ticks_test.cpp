#include "machine/ticks.h"

#include <gtest/gtest.h>

#include <utility>

namespace askalot {
namespace {

using std::chrono::nanoseconds;
using Time = nanoseconds;

constexpr Time seconds(long long s) { return Time(s * 1'000'000'000); }

TEST(Ticks, CountsTheQueueTickUnderWay) {
    const std::pair<Time, int64_t> cases[] = {
        {Time(0), 0},
        {Time(1'716'418), 0},  // tick 1 begins at 2048 / 1193182 s = 1716418.79 ns
        {Time(1'716'419), 1},
        {seconds(1), 582},
        {seconds(36'000), 20'973'902},      // ten hours: 20973902.34
        {seconds(1'000'000), 582'608'398},  // far past where a plain product would overflow
        {Time(-1), -1},                     // before the start, still the boundary at or before
    };
    for (const auto& [time, tick] : cases) EXPECT_EQ(floorTo<QueueTicks>(time).count(), tick) << time.count();
}

TEST(Ticks, MapsSamplesAndTimesOntoEachOther) {
    // Sample n plays at n / 48000 s; sample 1 at 20833.33 ns. The samples before a time are those that
    // begin before it.
    const std::pair<Time, int64_t> before[] = {
        {Time(0), 0},      {Time(1), 1},         {Time(20'833), 1},
        {Time(20'834), 2}, {seconds(1), 48'000}, {seconds(1'000'000), 48'000'000'000},
    };
    for (const auto& [time, samples] : before) EXPECT_EQ(ceilTo<Samples>(time).count(), samples) << time.count();

    const std::pair<int64_t, Time> at[] = {
        {0, Time(0)}, {1, Time(20'834)}, {3, Time(62'500)}, {48'000, seconds(1)}, {48'000'000'000, seconds(1'000'000)},
    };
    for (const auto& [sample, time] : at) {
        EXPECT_EQ(ceilTo<Time>(Samples(sample)), time) << sample;
        // The sample plays at that time, not before it.
        EXPECT_EQ(ceilTo<Samples>(ceilTo<Time>(Samples(sample))).count(), sample + (sample % 3 == 0 ? 0 : 1)) << sample;
    }
}

TEST(Ticks, ConvertsBetweenTheTimerUnitsExactly) {
    // 18 system-clock ticks are 988.66 ms; a clock tick is exactly 32 queue ticks.
    EXPECT_EQ(floorTo<Time>(ClockTicks(18)), Time(988'657'220));
    EXPECT_EQ(ceilTo<Time>(ClockTicks(18)), Time(988'657'221));
    EXPECT_EQ(floorTo<QueueTicks>(ClockTicks(3)).count(), 96);
    EXPECT_EQ(ceilTo<QueueTicks>(ClockTicks(3)).count(), 96);
    // A quarter of a second begins in queue tick 145 and has its first whole tick at 146.
    EXPECT_EQ(floorTo<QueueTicks>(std::chrono::milliseconds(250)).count(), 145);
    EXPECT_EQ(ceilTo<QueueTicks>(std::chrono::milliseconds(250)).count(), 146);
    // Queue tick k begins at sample ceil(k * 48000 * 2048 / 1193182).
    EXPECT_EQ(ceilTo<Samples>(QueueTicks(1)).count(), 83);
    EXPECT_EQ(ceilTo<Samples>(QueueTicks(1193182)).count(), 98'304'000);
    // A day's worth of clock ticks, far past where count * 65536 * 10^9 would overflow.
    EXPECT_EQ(floorTo<Time>(ClockTicks(1'573'040)), Time(86'399'853'031'641));
}

}  // namespace
}  // namespace askalot
