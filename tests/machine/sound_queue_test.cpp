#include "machine/sound_queue.h"

#include <gtest/gtest.h>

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
    EXPECT_EQ(queue.ticksUntilChange(), 5u) << "the first tick has not begun";
    queue.tick();
    EXPECT_EQ(queue.ticksUntilChange(), 4u);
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

}  // namespace
}  // namespace askalot
