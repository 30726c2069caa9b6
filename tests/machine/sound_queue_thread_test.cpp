// The sound queue between two threads, as in the window program: the playing side ticks it on its own
// thread while the program thread fills it, waiting for room and for the wait test to end. Run under
// ThreadSanitizer this shows the locking; on any build it shows that nothing is lost or reordered.

#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

#include "machine/sound_queue.h"

namespace askalot {
namespace {

TEST(SoundQueueThreads, ATuneFedFromOneThreadPlaysWholeOnAnother) {
    // More items than the queue holds, so the writer must wait for room; each has its own pitch.
    std::vector<SoundItem> tune;
    for (uint16_t item = 0; item < 3 * SoundQueue::kCapacity; ++item) {
        tune.push_back({static_cast<uint16_t>(100 + item), static_cast<uint16_t>(1 + item % 4)});
    }

    SoundQueue queue;
    std::mutex wakeMutex;
    std::condition_variable woken;
    queue.setWakeHook([&] {
        const std::lock_guard lock(wakeMutex);
        woken.notify_all();
    });

    // The tune has no rests, so a silent tick after everything was queued means the queue has run dry.
    std::atomic<bool> allQueued = false;
    std::vector<uint16_t> heard;  // the pitch of every tick, silences left out
    std::thread player([&] {
        for (;;) {
            const bool queuedBefore = allQueued;
            const SoundQueue::Tick tick = queue.tick();
            if (tick.frequency != 0) {
                heard.push_back(tick.frequency);
            } else if (queuedBefore) {
                return;
            }
        }
    });

    for (const SoundItem& item : tune) {
        std::unique_lock lock(wakeMutex);
        woken.wait(lock, [&] { return !queue.full(); });
        EXPECT_TRUE(queue.tryPush(item));
    }
    allQueued = true;
    {
        std::unique_lock lock(wakeMutex);
        woken.wait(lock, [&] { return !queue.busy(); });
    }
    player.join();

    std::vector<uint16_t> expected;
    for (const SoundItem& item : tune) expected.insert(expected.end(), item.ticks, item.frequency);
    EXPECT_EQ(heard, expected);
}

}  // namespace
}  // namespace askalot
