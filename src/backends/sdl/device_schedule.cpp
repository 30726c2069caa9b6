/*
 * Keeps the device's state and a running count of quiet samples under one mutex, shared by the
 * threads that report here. Played buffers raise the count, while sound ahead or a queued item
 * clears it; resting and startClosing both need an open device and a full count.
 */
#include "backends/sdl/device_schedule.h"

namespace askalot {

DeviceSchedule::DeviceSchedule(uint64_t quietSamples) : quietSamples_(quietSamples) {}

bool DeviceSchedule::mayPlay() const {
    std::lock_guard lock(mutex_);
    return state_ == State::Open;
}

void DeviceSchedule::played(std::size_t samples, bool soundAhead) {
    std::lock_guard lock(mutex_);
    // With a limit of 1024 and buffers of 512, two quiet buffers in a row are enough; one with
    // sound ahead starts the count again.
    quietSoFar_ = soundAhead ? 0 : quietSoFar_ + samples;
}

bool DeviceSchedule::restWhileQuiet() {
    std::unique_lock lock(mutex_);
    if (state_ != State::Open || quietSoFar_ < quietSamples_) return false;
    state_ = State::Resting;
    // The wait gives up the mutex, so the other threads can change the state meanwhile. Either
    // itemQueued sets Open, which returns true, or closing sets Closing, which returns false.
    restEnd_.wait(lock, [this] { return state_ != State::Resting; });
    return state_ == State::Open;
}

DeviceSchedule::Woken DeviceSchedule::itemQueued() {
    std::unique_lock lock(mutex_);
    // The quiet spell is over now, not only once the callback has played the item.
    quietSoFar_ = 0;
    if (state_ == State::Resting) {
        state_ = State::Open;
        // Unlocked first, so the woken callback does not run straight into a held mutex.
        lock.unlock();
        restEnd_.notify_one();
        return Woken::Callback;
    }
    if (state_ == State::Open) return Woken::Nobody;
    // Reached when closed or closing. The wish is kept until opened clears it, so one made while
    // closing counts as soon as closed has run.
    openWanted_ = true;
    return Woken::OpenerWanted;
}

void DeviceSchedule::opened() {
    std::lock_guard lock(mutex_);
    state_ = State::Open;
    openWanted_ = false;
}

bool DeviceSchedule::startClosing() {
    std::lock_guard lock(mutex_);
    if (state_ != State::Open || quietSoFar_ < quietSamples_) return false;
    state_ = State::Closing;
    return true;
}

void DeviceSchedule::closing() {
    {
        std::lock_guard lock(mutex_);
        state_ = State::Closing;
    }
    restEnd_.notify_one();
}

void DeviceSchedule::closed() {
    std::lock_guard lock(mutex_);
    state_ = State::Closed;
}

bool DeviceSchedule::openWanted() const {
    std::lock_guard lock(mutex_);
    return state_ == State::Closed && openWanted_;
}

uint64_t DeviceSchedule::quietSamplesLeft() const {
    std::lock_guard lock(mutex_);
    return quietSoFar_ >= quietSamples_ ? 0 : quietSamples_ - quietSoFar_;
}

}  // namespace askalot
