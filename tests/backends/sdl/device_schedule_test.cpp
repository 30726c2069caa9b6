#include "backends/sdl/device_schedule.h"

#include <gtest/gtest.h>

#include <chrono>
#include <future>

namespace askalot {
namespace {

using namespace std::chrono_literals;

constexpr uint64_t kQuiet = 1000;  // samples of a quiet spell
constexpr std::size_t kBuffer = 100;

class DeviceScheduleTest : public ::testing::Test {
protected:
    // Opens the device for a queued item and plays buffers with sound ahead.
    void openAndPlay(int buffers) {
        schedule.itemQueued();
        schedule.opened();
        for (int i = 0; i < buffers; ++i) schedule.played(kBuffer, true);
    }
    void playQuiet(uint64_t samples) {
        for (uint64_t done = 0; done < samples; done += kBuffer) schedule.played(kBuffer, false);
    }
    // The callback's rest, on a thread of its own; it has begun once the callback waits in it.
    std::future<bool> rest() {
        auto resting = std::async(std::launch::async, [this] { return schedule.restWhileQuiet(); });
        EXPECT_EQ(resting.wait_for(50ms), std::future_status::timeout) << "the callback did not rest";
        return resting;
    }

    DeviceSchedule schedule{kQuiet};
};

TEST_F(DeviceScheduleTest, ADeviceOpenedAtTheStartRestsAfterTheFirstQuietSpell) {
    schedule.opened();
    EXPECT_TRUE(schedule.mayPlay());
    playQuiet(kQuiet - kBuffer);
    EXPECT_FALSE(schedule.restWhileQuiet());
    playQuiet(kBuffer);
    EXPECT_EQ(schedule.quietSamplesLeft(), 0u);
    auto resting = rest();
    EXPECT_EQ(schedule.itemQueued(), DeviceSchedule::Woken::Callback);  // the opener need not wake
    EXPECT_TRUE(resting.get());
    EXPECT_TRUE(schedule.mayPlay());
    EXPECT_FALSE(schedule.restWhileQuiet());  // the item has yet to play
}

TEST_F(DeviceScheduleTest, RestsOnlyAfterAWholeQuietSpell) {
    openAndPlay(3);
    EXPECT_FALSE(schedule.restWhileQuiet());
    playQuiet(kQuiet - kBuffer);
    EXPECT_EQ(schedule.quietSamplesLeft(), kBuffer);
    EXPECT_FALSE(schedule.restWhileQuiet());
    // Sound ahead again starts the spell anew.
    schedule.played(kBuffer, true);
    playQuiet(kQuiet - kBuffer);
    EXPECT_FALSE(schedule.restWhileQuiet());
    playQuiet(kBuffer);
    auto resting = rest();
    schedule.itemQueued();
    EXPECT_TRUE(resting.get());
}

TEST_F(DeviceScheduleTest, AnItemQueuedEndsTheQuietSpellBeforeTheCallbackSeesIt) {
    openAndPlay(1);
    playQuiet(kQuiet - kBuffer);
    EXPECT_EQ(schedule.itemQueued(), DeviceSchedule::Woken::Nobody);  // the device is open
    playQuiet(kQuiet - kBuffer);
    EXPECT_FALSE(schedule.restWhileQuiet());
}

TEST_F(DeviceScheduleTest, ClosingEndsARestAndPlaysNothingMore) {
    openAndPlay(1);
    playQuiet(kQuiet);
    auto resting = rest();
    schedule.closing();
    EXPECT_FALSE(resting.get());
    EXPECT_FALSE(schedule.mayPlay());
    EXPECT_FALSE(schedule.restWhileQuiet());
    schedule.closed();
    EXPECT_FALSE(schedule.openWanted());  // nothing queued: it stays closed
}

TEST_F(DeviceScheduleTest, ALostDeviceClosesOnlyAfterAWholeQuietSpell) {
    openAndPlay(1);
    playQuiet(kQuiet - kBuffer);
    EXPECT_FALSE(schedule.startClosing());
    playQuiet(kBuffer);
    EXPECT_TRUE(schedule.startClosing());
    EXPECT_FALSE(schedule.mayPlay());
}

TEST_F(DeviceScheduleTest, AnItemQueuedWhileClosingWaitsForTheNextOpening) {
    openAndPlay(1);
    playQuiet(kQuiet);
    ASSERT_TRUE(schedule.startClosing());
    EXPECT_EQ(schedule.itemQueued(), DeviceSchedule::Woken::OpenerWanted);
    // The callbacks until the device has closed leave the queue alone.
    EXPECT_FALSE(schedule.mayPlay());
    EXPECT_FALSE(schedule.openWanted());  // not before it has closed
    schedule.closed();
    EXPECT_TRUE(schedule.openWanted());
    schedule.opened();
    EXPECT_TRUE(schedule.mayPlay());
    EXPECT_FALSE(schedule.openWanted());
    EXPECT_FALSE(schedule.startClosing());  // the item has yet to play
}

TEST_F(DeviceScheduleTest, AnItemQueuedWhileClosedWakesTheOpener) {
    schedule.opened();
    playQuiet(kQuiet);
    ASSERT_TRUE(schedule.startClosing());
    schedule.closed();
    EXPECT_EQ(schedule.itemQueued(), DeviceSchedule::Woken::OpenerWanted);
    EXPECT_TRUE(schedule.openWanted());
}

TEST_F(DeviceScheduleTest, ARestingDeviceIsNotClosedForLoss) {
    openAndPlay(1);
    playQuiet(kQuiet);
    auto resting = rest();
    EXPECT_FALSE(schedule.startClosing());
    schedule.itemQueued();
    EXPECT_TRUE(resting.get());
}

}  // namespace
}  // namespace askalot
