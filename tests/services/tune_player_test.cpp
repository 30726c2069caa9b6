/*
 * Plays tunes, tones and beeps on a fake platform whose time passes while the player waits or a
 * test calls playTicks. Two things are judged: the tick at which a call returned, and the list of
 * sounds started, each with its start tick. Ticks count from 0, and -1 means that none has passed.
 * How long a call waits depends on what earlier calls left in the queue, so the order of calls
 * within a test matters.
 */
#include "services/tune_player.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "machine/screen.h"
#include "services/event_pump.h"
#include "services/keyboard.h"
#include "support/sound_fake_platform.h"

namespace askalot {
namespace {

using Start = SoundFakePlatform::Start;

// Thrown by the keyboard's break callback, it unwinds out of a waiting play into the test.
struct BreakStop {};

// The player on a virtual machine whose time passes only while the player waits.
struct Rig {
    Rig() {
        keyboard.setBreakStop([] { throw BreakStop{}; });
        player.defineText("SCALE", "CDEFGAB");
    }

    // The order is needed: later members are built over earlier ones and destroyed before them.
    SoundQueue queue;
    SoundFakePlatform platform{queue};
    Screen screen;
    EventPump pump{platform, screen};
    Keyboard keyboard{pump};
    TunePlayer player{queue, keyboard, pump};
};

class TunePlayerTest : public ::testing::Test {
protected:
    // The starts of a scale of 73-tick notes (64 on, 9 off) beginning at `tick`.
    static std::vector<Start> scale(int64_t tick, const std::vector<uint16_t>& frequencies) {
        std::vector<Start> starts;
        for (const uint16_t frequency : frequencies) {
            starts.push_back({tick, {frequency, 64}});
            starts.push_back({tick + 64, {0, 9}});
            tick += 73;
        }
        return starts;
    }

    Rig rig;
    SoundQueue& queue = rig.queue;
    SoundFakePlatform& platform = rig.platform;
    TunePlayer& player = rig.player;
};

TEST_F(TunePlayerTest, ScaleRunsReturnOneTickBeforeTheirLastNoteAndFollowWithoutOverlap) {
    player.play("L16");
    player.play("O 0");
    EXPECT_EQ(platform.currentTick(), -1) << "settings alone return at once in silence";
    EXPECT_TRUE(platform.starts().empty());

    player.play("XSCALE;");
    EXPECT_EQ(platform.currentTick(), 6 * 73 - 1) << "one tick before the B starts";
    EXPECT_EQ(player.settings().octave, 0);
    EXPECT_EQ(player.settings().length, 16);

    player.play(" O 1");
    EXPECT_EQ(platform.currentTick(), 6 * 73 - 1) << "the wait test has just ended: no wait";
    player.play("XSCALE;");
    // Play returned with the last B still to come; without this extra time its start would be
    // missing from the list.
    platform.playTicks(200);

    std::vector<Start> expected = scale(0, {65, 73, 82, 87, 98, 110, 123});
    const std::vector<Start> second = scale(7 * 73, {131, 147, 165, 175, 196, 220, 247});
    expected.insert(expected.end(), second.begin(), second.end());
    EXPECT_EQ(platform.starts(), expected);
}

TEST_F(TunePlayerTest, ASingleNoteReturnsOneTickBeforeItsSilence) {
    player.play("C");
    // The note sounds for 262 ticks, 0 to 261, and its silence starts at 262.
    EXPECT_EQ(platform.currentTick(), 261);
}

TEST_F(TunePlayerTest, ATonePlaysWhileTheCallerGoesOnAndTheNextWaitsForIt) {
    player.tone(455, 3);
    EXPECT_EQ(platform.currentTick(), -1);
    EXPECT_EQ(platform.now(), Time{0});
    // 3 clock ticks make 99 queue ticks, so the first tone fills ticks 0 to 98.
    player.tone(610, 3);
    EXPECT_EQ(platform.currentTick(), 98) << "the last tick of the first tone";
    player.tone(40, 10);
    EXPECT_EQ(platform.currentTick(), 98) << "one tone waiting and one tick left: the test has ended";
    player.play("L4");
    EXPECT_EQ(platform.currentTick(), 99 + 98) << "settings alone wait while sound is in progress";
    platform.playTicks(400);
    EXPECT_EQ(platform.starts(), (std::vector<Start>{{0, {455, 99}}, {99, {610, 99}}, {198, {40, 330}}}));
}

TEST_F(TunePlayerTest, ToneLengthsRoundHalvesToEven) {
    // The figures fit 22 units to a clock tick, with half as much again in queue ticks: 0.25 gives
    // 5.5, rounded to 6, so 9; 0.75 gives 16.5, rounded to 16, so 24. The last case shows the cap
    // at the largest 16-bit count.
    const std::pair<float, uint16_t> kCases[] = {{0.25f, 9}, {0.75f, 24}, {1.0f, 33}, {1e9f, 65535}};
    for (const auto& [clockTicks, queueTicks] : kCases) {
        // Drops what is left of the tone before, so that the next one starts on the very next
        // tick.
        queue.clear();
        platform.playTicks(1);
        const std::size_t before = platform.starts().size();
        player.tone(440, clockTicks);
        platform.playTicks(1);
        ASSERT_EQ(platform.starts().size(), before + 1) << clockTicks;
        EXPECT_EQ(platform.starts().back().item, (SoundItem{440, queueTicks})) << clockTicks;
    }
}

TEST_F(TunePlayerTest, BadTonesAndZeroLengthsQueueNothing) {
    // The last length, 0.02, is positive but rounds to nothing.
    for (const auto& [frequency, clockTicks] :
         std::vector<std::pair<int, float>>{{36, 3}, {1, 3}, {32768, 3}, {440, -1}, {440, 0}, {440, 0.02f}}) {
        player.tone(frequency, clockTicks);
    }
    platform.playTicks(5);
    EXPECT_TRUE(platform.starts().empty());
}

TEST_F(TunePlayerTest, AFullQueueMakesPlayWaitForRoom) {
    // Twenty notes of 15 + 1 ticks: forty items, two more than the queue holds.
    const std::string notes(20, 'C');
    player.play("MBL64" + notes);
    EXPECT_EQ(platform.currentTick(), 16) << "the second item's end made room for the last";
    EXPECT_TRUE(queue.full());
    player.play("MF");
    EXPECT_EQ(platform.currentTick(), 19 * 16 - 1) << "one tick before the last note";
    platform.playTicks(20);
    ASSERT_EQ(platform.starts().size(), 40u);
    for (std::size_t index = 0; index < 40; ++index) {
        const SoundItem expected = index % 2 == 0 ? SoundItem{1047, 15} : SoundItem{0, 1};
        // Even items are notes and odd ones their silences: item 3 begins at 1 * 16 + 15 = 31.
        EXPECT_EQ(platform.starts()[index], (Start{static_cast<int64_t>(index / 2 * 16 + index % 2 * 15), expected}));
    }
}

TEST(TunePlayer, ABreakStopsAWaitingPlay) {
    struct Case {
        const char* what;
        std::string tune;
        int64_t breakTick;
    };
    // Tick 10 falls within the first 15-tick note, before any item has ended and made room.
    const Case kCases[] = {{"waiting for the tune", "CDEF", 100},
                           {"waiting for room", "MBL64" + std::string(30, 'C'), 10}};
    for (const Case& c : kCases) {
        Rig rig;
        rig.platform.pressBreakAt(c.breakTick);
        EXPECT_THROW(rig.player.play(c.tune), BreakStop) << c.what;
        EXPECT_EQ(rig.platform.currentTick(), c.breakTick) << c.what;
    }
}

TEST_F(TunePlayerTest, ABeepNeverWaits) {
    // Eighty items with waiting for the tune turned off: play returns once the last is queued,
    // which leaves the queue full.
    player.play("MB" + std::string(40, 'C'));
    ASSERT_TRUE(queue.full());
    const int64_t tick = platform.currentTick();
    player.beep();
    EXPECT_EQ(platform.currentTick(), tick);
    queue.clear();
    const std::size_t before = platform.starts().size();
    player.beep();
    platform.playTicks(1);
    ASSERT_EQ(platform.starts().size(), before + 1);
    EXPECT_GT(platform.starts().back().item.frequency, 0);
    EXPECT_GE(platform.starts().back().item.ticks, 58) << "audible: a tenth of a second or more";
}

}  // namespace
}  // namespace askalot
