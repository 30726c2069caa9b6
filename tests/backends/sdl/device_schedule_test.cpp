#include "backends/sdl/device_schedule.h"

#include <gtest/gtest.h>

namespace askalot {
namespace {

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

    DeviceSchedule schedule{kQuiet};
};

TEST_F(DeviceScheduleTest, ADeviceOpenedAtTheStartClosesAfterTheFirstQuietSpell) {
    schedule.opened();
    EXPECT_TRUE(schedule.mayPlay());
    playQuiet(kQuiet - kBuffer);
    EXPECT_FALSE(schedule.startClosing());
    playQuiet(kBuffer);
    EXPECT_EQ(schedule.quietSamplesLeft(), 0u);
    EXPECT_TRUE(schedule.startClosing());
    EXPECT_FALSE(schedule.mayPlay());
    schedule.closed();
    EXPECT_FALSE(schedule.openWanted());  // nothing queued: it stays closed
}

TEST_F(DeviceScheduleTest, ClosesOnlyAfterAWholeQuietSpell) {
    openAndPlay(3);
    EXPECT_FALSE(schedule.startClosing());
    playQuiet(kQuiet - kBuffer);
    EXPECT_EQ(schedule.quietSamplesLeft(), kBuffer);
    EXPECT_FALSE(schedule.startClosing());
    // Sound ahead again starts the spell anew.
    schedule.played(kBuffer, true);
    playQuiet(kQuiet - kBuffer);
    EXPECT_FALSE(schedule.startClosing());
    playQuiet(kBuffer);
    EXPECT_TRUE(schedule.startClosing());
}

TEST_F(DeviceScheduleTest, AnItemQueuedEndsTheQuietSpellBeforeTheCallbackSeesIt) {
    openAndPlay(1);
    playQuiet(kQuiet - kBuffer);
    EXPECT_FALSE(schedule.itemQueued());  // the device is open: nobody need be woken
    playQuiet(kQuiet - kBuffer);
    EXPECT_FALSE(schedule.startClosing());
}

TEST_F(DeviceScheduleTest, AnItemQueuedWhileClosingWaitsForTheNextOpening) {
    openAndPlay(1);
    playQuiet(kQuiet);
    ASSERT_TRUE(schedule.startClosing());
    EXPECT_TRUE(schedule.itemQueued());  // wakes the opener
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
    EXPECT_TRUE(schedule.itemQueued());
    EXPECT_TRUE(schedule.openWanted());
}

}  // namespace
}  // namespace askalot
