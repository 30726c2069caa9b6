#pragma once
// When the audio device is open. An open device costs processor time even when paused (its thread wakes
// for every buffer), so it is closed after a quiet spell, nothing queued or sounding for a few seconds,
// and opened again when an item is queued. The audio callback, the program's queueing and the thread that
// opens and closes the device each report here; a device that is closing plays nothing more, so an item
// queued meanwhile waits whole in the queue for the device to open again.

#include <cstddef>
#include <cstdint>
#include <mutex>

namespace askalot {

class DeviceSchedule {
public:
    // A quiet spell of `quietSamples` samples closes the device; the first spell begins with the run.
    explicit DeviceSchedule(uint64_t quietSamples);

    // --- the audio callback ---
    // Whether the callback may play the queue; false while the device is closing (it renders silence).
    bool mayPlay() const;
    // After a buffer of `samples`: whether the queue still had something to play for the next tick.
    void played(std::size_t samples, bool soundAhead);

    // --- the program side ---
    // An item was queued. True when the device is closed or closing: its opener must be woken.
    bool itemQueued();

    // --- the opener, which opens and closes the device ---
    void opened();
    // With the callback locked out: true when the quiet spell is long enough, and the device is closing
    // from now on.
    bool startClosing();
    void closed();
    // Whether the closed device is to be opened again: an item was queued since it began to close.
    bool openWanted() const;
    // Samples of quiet still to pass before the open device may close (0 when it may close now).
    uint64_t quietSamplesLeft() const;

private:
    enum class State : uint8_t { Closed, Open, Closing };

    mutable std::mutex mutex_;
    const uint64_t quietSamples_;
    uint64_t quietSoFar_ = 0;
    State state_ = State::Closed;
    bool openWanted_ = false;
};

}  // namespace askalot
