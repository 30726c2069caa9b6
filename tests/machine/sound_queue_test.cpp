/*
 * Pins down the tick-by-tick contract of the sound queue: when an item starts, when its place is
 * freed, when the wait test ends and which hooks fire. Items are pushed at one end and tick()
 * plays the front one, so the tests push a few short items and compare what each tick reports. The
 * last part runs two queues in step, one a copy filled through the fill hook and played ahead, to
 * show that the delayed one repeats it exactly.
 */
#include "machine/sound_queue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace askalot {
namespace {

TEST(SoundQueue, HoldsThirtyEightItemsIncludingTheOnePlaying) {
    SoundQueue queue;
    EXPECT_FALSE(queue.tryPush({440, 0})) << "an item without ticks";
    for (std::size_t item = 0; item < SoundQueue::kCapacity; ++item) ASSERT_TRUE(queue.tryPush({440, 2}));
    EXPECT_TRUE(queue.full());
    EXPECT_FALSE(queue.tryPush({440, 2}));
    // With items of two ticks, the first two calls play the front item and the third starts the
    // next one. Only that third call frees a place, because an item keeps its place through its
    // last tick.
    queue.tick();
    queue.tick();
    EXPECT_TRUE(queue.full()) << "the front item is still in its last tick";
    queue.tick();
    EXPECT_FALSE(queue.full());
    EXPECT_TRUE(queue.tryPush({440, 2}));
}

TEST(SoundQueue, PlaysItemsBackToBackThenFallsSilent) {
    SoundQueue queue;
    queue.tryPush({100, 2});
    queue.tryPush({0, 1});
    queue.tryPush({200, 1});
    struct Expected {
        uint16_t frequency;
        bool started;
    };
    // A rest reports a start just as a tone does, while an idle queue reports frequency 0 without
    // one. The started flag is therefore what tells a queued silence from an empty queue.
    const Expected kTicks[] = {{100, true}, {100, false}, {0, true}, {200, true}, {0, false}, {0, false}};
    for (std::size_t index = 0; index < std::size(kTicks); ++index) {
        const SoundQueue::Tick tick = queue.tick();
        EXPECT_EQ(tick.frequency, kTicks[index].frequency) << "tick " << index;
        EXPECT_EQ(tick.started, kTicks[index].started) << "tick " << index;
    }
}

// The wait test before the first tick and after each tick, as a string: 'B' busy, '.' quiet.
std::string waitTestTrace(const std::vector<SoundItem>& items, int ticks) {
    SoundQueue queue;
    for (const SoundItem& item : items) queue.tryPush(item);
    std::string trace(1, queue.busy() ? 'B' : '.');
    for (int tick = 0; tick < ticks; ++tick) {
        queue.tick();
        trace += queue.busy() ? 'B' : '.';
    }
    return trace;
}

TEST(SoundQueue, WaitTestEndsOneTickBeforeTheLastToneStarts) {
    struct Case {
        const char* what;
        std::vector<SoundItem> items;
        const char* trace;
    };
    // A 'B' can return after a '.', because the next item's first tick makes the queue busy again.
    // In "BBB.B.." the tone's third tick is quiet, the rest's first tick busy and its second
    // quiet. An item of one tick is never busy, even before it is played, so a quiet queue need
    // not be empty.
    const Case kCases[] = {
        {"a tone alone: its last tick", {{440, 3}}, "BBB..."},
        {"one tick", {{440, 1}}, "...."},
        {"a note: the last tick of its tone", {{440, 3}, {0, 2}}, "BBB.B.."},
        {"two notes: the last tick before the second", {{440, 2}, {0, 2}, {660, 2}, {0, 2}}, "BBBB.B.B.."},
        {"tones in a row", {{440, 2}, {660, 2}, {880, 2}}, "BBBB.B.."},
        {"a rest alone", {{0, 3}}, "BBB..."},
    };
    for (const Case& c : kCases) {
        const std::string trace = c.trace;
        // The trace has one character from before the first tick, so "BBB..." with six characters
        // takes five ticks.
        EXPECT_EQ(waitTestTrace(c.items, static_cast<int>(trace.size()) - 1), trace) << c.what;
    }
}

TEST(SoundQueue, WakesOnlyWhenTheWaitTestEndsOrRoomIsFreed) {
    SoundQueue queue;
    int wakes = 0;
    queue.setWakeHook([&wakes] { ++wakes; });
    queue.tryPush({440, 3});
    std::vector<int> wakesAfterTick;
    std::vector<uint64_t> quietAfterTick;
    for (int tick = 0; tick < 6; ++tick) {
        queue.tick();
        wakesAfterTick.push_back(wakes);
        quietAfterTick.push_back(queue.quietCount());
    }
    // Tick 2 ends the wait test, tick 3 frees the tone's place; an idle queue wakes no one.
    EXPECT_EQ(wakesAfterTick, (std::vector<int>{0, 0, 1, 2, 2, 2}));
    // The quiet count goes up after each tick that leaves the wait test quiet, even on an idle
    // queue, whereas the wake hook stops at two calls. A waiter can thus count quiet ticks without
    // being woken for them.
    EXPECT_EQ(quietAfterTick, (std::vector<uint64_t>{0, 0, 1, 2, 3, 4}));
}

TEST(SoundQueue, TellsThePlayingSideOfEveryItemQueued) {
    SoundQueue queue;
    int filled = 0;
    queue.setFillHook([&] { ++filled; });
    EXPECT_TRUE(queue.tryPush({440, 3}));
    EXPECT_TRUE(queue.tryPush({0, 1}));
    EXPECT_EQ(filled, 2);
    EXPECT_FALSE(queue.tryPush({440, 0}));  // nothing queued, nobody told
    // Starts at 2 because two items are already queued; the loop fills the remaining places so
    // that the next push is refused for lack of room.
    for (std::size_t i = 2; i < SoundQueue::kCapacity; ++i) queue.tryPush({440, 1});
    filled = 0;
    EXPECT_FALSE(queue.tryPush({440, 1}));  // full
    EXPECT_EQ(filled, 0);
}

TEST(SoundQueue, TicksUntilChangeAndClear) {
    SoundQueue queue;
    EXPECT_EQ(queue.ticksUntilChange(), 0u);
    queue.tryPush({440, 5});
    queue.tryPush({660, 5});
    // Counts only the front item: the 660 Hz item behind it adds nothing to the 5.
    EXPECT_EQ(queue.ticksUntilChange(), 5u) << "the first tick has not begun";
    queue.tick();
    EXPECT_EQ(queue.ticksUntilChange(), 4u);
    // Drops the item being played as well as the one waiting, so the next tick is silent and a
    // later push starts afresh with its full length.
    queue.clear();
    EXPECT_FALSE(queue.busy());
    EXPECT_EQ(queue.tick().frequency, 0);
    queue.tryPush({880, 2});
    const SoundQueue::Tick tick = queue.tick();
    EXPECT_TRUE(tick.started);
    EXPECT_EQ(tick.item, (SoundItem{880, 2}));
}

TEST(SoundQueue, PlaysNextTickUntilTheLastTickOfTheLastItem) {
    SoundQueue queue;
    EXPECT_FALSE(queue.playsNextTick()) << "empty";
    queue.tryPush({440, 2});
    EXPECT_TRUE(queue.playsNextTick()) << "an item not yet started";
    queue.tick();
    EXPECT_TRUE(queue.playsNextTick()) << "its second tick is to come";
    queue.tick();
    EXPECT_FALSE(queue.playsNextTick()) << "in its last tick";
    queue.tryPush({0, 1});
    EXPECT_TRUE(queue.playsNextTick()) << "a silence follows";
    queue.tick();
    EXPECT_FALSE(queue.playsNextTick());
}

// A player that hears the queue late: a copy filled through the fill hook is played ahead, and the queue
// follows it `lag` ticks behind, catching up at once whenever the copy has nothing more to play.
struct LateListener {
    explicit LateListener(uint64_t lag) : lag(lag) {
        // Runs inside the push, when back() is the item just added. The copy has played at least
        // as many ticks as the queue, so a place free in the queue is free in the copy too. The
        // hook holds this object's address, so the object must stay where it is.
        queue.setFillHook([this] { copy.tryPush(queue.back()); });
    }

    void playTick() {
        played.push_back(copy.tick());
        const uint64_t ticks = played.size();
        // The inner min keeps the unsigned subtraction from wrapping: with a lag of 30, tick 10
        // gives 0 and tick 50 gives 20. In the copy's last tick the target jumps to the full
        // count, which ends the queue's wait test in time for a follow-up tone. After catching up
        // at 90, the queue then stands still until tick 121.
        const uint64_t target = copy.playsNextTick() ? std::max(heard.size(), ticks - std::min(ticks, lag)) : ticks;
        while (heard.size() < target) heard.push_back(queue.tick());
    }

    const uint64_t lag;
    SoundQueue queue;
    SoundQueue copy;
    std::vector<SoundQueue::Tick> played;
    std::vector<SoundQueue::Tick> heard;
};

TEST(SoundQueue, AQueueHeardLateThroughItsCopyPlaysTheCopysTicks) {
    LateListener listener(30);
    // A tune, a pause, a tone queued each time the wait test ends, and a tune queued while another plays.
    for (const SoundItem item : {SoundItem{262, 40}, {0, 5}, {294, 40}, {0, 5}}) listener.queue.tryPush(item);
    int tonesAtQuiet = 0;
    for (int tick = 0; tick < 600; ++tick) {
        if (tick == 200) listener.queue.tryPush({455, 50});
        // The test comes before playTick, so the push lands ahead of the next tick. The tone from
        // tick 200 plays its last tick in round 249, the queue catches up and turns quiet, and
        // round 250 pushes the 500 Hz tone, which starts at once.
        if (tick >= 200 && tonesAtQuiet < 3 && !listener.queue.busy()) {
            listener.queue.tryPush({static_cast<uint16_t>(500 + 100 * tonesAtQuiet), 50});
            ++tonesAtQuiet;
        }
        if (tick == 420) {
            for (const SoundItem item : {SoundItem{330, 20}, {0, 3}, {349, 20}}) listener.queue.tryPush(item);
        }
        listener.playTick();
    }
    ASSERT_EQ(tonesAtQuiet, 3);
    // Guards the comparison below against passing on a short or empty record.
    ASSERT_GT(listener.heard.size(), 500u);
    for (std::size_t index = 0; index < listener.heard.size(); ++index) {
        const SoundQueue::Tick& heard = listener.heard[index];
        const SoundQueue::Tick& played = listener.played[index];
        ASSERT_EQ(heard.frequency, played.frequency) << "tick " << index;
        ASSERT_EQ(heard.started, played.started) << "tick " << index;
        ASSERT_EQ(heard.item, played.item) << "tick " << index;
    }
    // Each tone queued as the wait test ended followed the one before it without a gap.
    std::vector<uint16_t> pitches;
    // Ticks 200 to 399 hold 455, 500, 600 and 700 Hz for 50 ticks each; one late push would leave
    // a zero among them.
    for (std::size_t index = 200; index < 400; ++index) pitches.push_back(listener.played[index].frequency);
    const auto silent = std::count(pitches.begin(), pitches.end(), uint16_t{0});
    EXPECT_EQ(silent, 0) << "the four tones of 50 ticks from tick 200 on";
}

}  // namespace
}  // namespace askalot
