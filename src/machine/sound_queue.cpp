#include "machine/sound_queue.h"

namespace askalot {

bool SoundQueue::tryPush(SoundItem item) {
    {
        std::lock_guard lock(mutex_);
        if (count_ == kCapacity || item.ticks == 0) return false;
        items_[(head_ + count_) % kCapacity] = item;
        if (count_++ == 0) {
            // An item that finds the queue idle counts as playing at once, with all its ticks left.
            frontTicksLeft_ = item.ticks;
            frontStarted_ = false;
        }
        if (busyLocked()) busySinceLastQuiet_ = true;
    }
    // Set and called on the program side only.
    if (fillHook_) fillHook_();
    return true;
}

bool SoundQueue::full() const {
    std::lock_guard lock(mutex_);
    return count_ == kCapacity;
}

bool SoundQueue::empty() const {
    std::lock_guard lock(mutex_);
    return count_ == 0;
}

SoundItem SoundQueue::back() const {
    std::lock_guard lock(mutex_);
    return items_[(head_ + count_ + kCapacity - 1) % kCapacity];
}

bool SoundQueue::busy() const {
    std::lock_guard lock(mutex_);
    return busyLocked();
}

bool SoundQueue::busyLocked() const {
    if (count_ == 0) return false;
    // The silences after the last tone are not waited for; those before it are.
    std::size_t untilLastTone = 0;
    for (std::size_t index = 1; index < count_; ++index) {
        if (at(index).frequency != 0) untilLastTone = index;
    }
    return (untilLastTone | frontTicksLeft_) >= 2;
}

uint64_t SoundQueue::quietCount() const {
    std::lock_guard lock(mutex_);
    return quietCount_;
}

uint32_t SoundQueue::ticksUntilChange() const {
    std::lock_guard lock(mutex_);
    if (count_ == 0) return 0;
    // A front item not yet started still has its first tick to begin.
    return frontStarted_ ? frontTicksLeft_ - 1u : frontTicksLeft_;
}

bool SoundQueue::playsNextTick() const {
    std::lock_guard lock(mutex_);
    return count_ > 1 || (count_ == 1 && !(frontStarted_ && frontTicksLeft_ == 1));
}

void SoundQueue::clear() {
    std::lock_guard lock(mutex_);
    head_ = 0;
    count_ = 0;
    frontTicksLeft_ = 0;
    frontStarted_ = false;
    busySinceLastQuiet_ = false;
}

SoundQueue::Tick SoundQueue::tick() {
    Tick result;
    bool wake = false;
    {
        std::lock_guard lock(mutex_);
        if (count_ > 0 && frontStarted_ && --frontTicksLeft_ == 0) {
            head_ = (head_ + 1) % kCapacity;
            --count_;
            frontStarted_ = false;
            frontTicksLeft_ = count_ > 0 ? at(0).ticks : 0;
            wake = true;  // room for a waiting writer
        }
        if (count_ > 0) {
            if (!frontStarted_) {
                frontStarted_ = true;
                result.started = true;
                result.item = at(0);
            }
            result.frequency = at(0).frequency;
        }
        if (busyLocked()) {
            busySinceLastQuiet_ = true;
        } else {
            ++quietCount_;
            if (busySinceLastQuiet_) wake = true;
            busySinceLastQuiet_ = false;
        }
    }
    if (wake && wakeHook_) wakeHook_();
    return result;
}

void SoundQueue::setWakeHook(std::function<void()> hook) {
    std::lock_guard lock(mutex_);
    wakeHook_ = std::move(hook);
}

void SoundQueue::setFillHook(std::function<void()> hook) {
    std::lock_guard lock(mutex_);
    fillHook_ = std::move(hook);
}

}  // namespace askalot
