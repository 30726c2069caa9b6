#pragma once
// The sound queue between the program thread, which fills it, and the playing side (the audio callback,
// a timer thread or the virtual clock), which empties it one queue tick at a time. It is the only data
// that another thread touches, so every access takes the lock.

#include <array>
#include <cstdint>
#include <functional>
#include <mutex>

#include "machine/ticks.h"

namespace askalot {

struct SoundItem {
    uint16_t frequency = 0;  // Hz; 0 is a silence
    uint16_t ticks = 0;      // queue ticks (QueueTicks), at least 1
    friend bool operator==(const SoundItem&, const SoundItem&) = default;
};

class SoundQueue {
public:
    static constexpr std::size_t kCapacity = 38;  // the item now playing counts as one

    // --- program side ---
    // Adds an item at the back; false (and nothing added) when the queue is full or the item has no ticks.
    bool tryPush(SoundItem item);
    bool full() const;
    bool empty() const;
    // The item queued last, in a queue that holds one: a fill hook that copies the queue reads it.
    SoundItem back() const;
    // The wait test: busy while the items still to start before the last waiting tone has started (that
    // tone included), or'ed with the ticks left of the item now playing, are 2 or more. So a tune is
    // waited for until its last note is about to start, and a single tone until its last tick.
    bool busy() const;
    // How many times the playing side has found the wait test ended; a waiter that sees this change has
    // seen the test end, even if new sound made it busy again since.
    uint64_t quietCount() const;
    // Queue ticks until the front item has one tick left or ends: a deadline for waits.
    uint32_t ticksUntilChange() const;
    // Whether the next tick finds an item to play: false when the queue is empty or holds only an item in
    // its last tick.
    bool playsNextTick() const;
    // Drops everything: the speaker falls silent.
    void clear();

    // --- playing side ---
    struct Tick {
        uint16_t frequency = 0;  // what sounds during this tick; 0 for silence or an empty queue
        bool started = false;    // this tick is the first of `item`
        SoundItem item{};
    };
    // Plays one queue tick: called at the start of each tick.
    Tick tick();
    // Called by the playing side after a tick that freed room or ended the wait test, outside the lock;
    // set it before the playing side starts.
    void setWakeHook(std::function<void()> hook);
    // Called on the program side after every item queued, outside the lock: a playing side that rests
    // through quiet spells wakes by it.
    void setFillHook(std::function<void()> hook);

private:
    const SoundItem& at(std::size_t index) const { return items_[(head_ + index) % kCapacity]; }
    bool busyLocked() const;

    mutable std::mutex mutex_;
    std::array<SoundItem, kCapacity> items_{};
    std::size_t head_ = 0;
    std::size_t count_ = 0;
    uint16_t frontTicksLeft_ = 0;  // counting the tick in progress
    bool frontStarted_ = false;
    bool busySinceLastQuiet_ = false;  // a waiter may be waiting for the next quiet tick
    uint64_t quietCount_ = 0;
    std::function<void()> wakeHook_;
    std::function<void()> fillHook_;
};

}  // namespace askalot
