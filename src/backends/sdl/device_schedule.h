#pragma once
// When the audio device plays, rests and closes. An open device costs processor time even when silent
// (its thread wakes for every buffer), so after a quiet spell, nothing queued or sounding for a few
// seconds, the audio callback rests: it waits inside the device's thread, which then costs nothing, until
// an item is queued. Resting rather than closing keeps a sound server's stream, and with it the server's
// schedule: a stream opened anew is not asked for its second buffer until the server next wakes for its
// sink, which on an idle PulseAudio server is up to two seconds later.
//
// A device that is lost (its server gone) goes on calling back in silence, so it never rests; its opener
// closes it after a quiet spell, and an item queued after that opens a device again. A device that is
// closing plays nothing more, so an item queued meanwhile waits whole in the queue for the next opening.
// The audio callback, the program's queueing and the thread that opens and closes the device each report
// here.

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <mutex>

namespace askalot {

class DeviceSchedule {
public:
    // A quiet spell of `quietSamples` samples rests the device; the first spell begins with the run.
    explicit DeviceSchedule(uint64_t quietSamples);

    // --- the audio callback ---
    // Whether the callback may play the queue; false while the device is closing (it renders silence).
    bool mayPlay() const;
    // After a buffer of `samples`: whether the queue still had something to play for the next tick.
    void played(std::size_t samples, bool soundAhead);
    // When the quiet spell is long enough, waits until an item is queued or the device closes. True when
    // an item ended the rest.
    bool restWhileQuiet();

    // --- the program side ---
    // Whom an item queued has woken: the resting callback, or nobody here (the opener must be woken when
    // the device is closed or closing).
    enum class Woken : uint8_t { Nobody, Callback, OpenerWanted };
    Woken itemQueued();

    // --- the opener, which opens and closes the device ---
    void opened();
    // For a lost device, with the callback locked out: true when the quiet spell is long enough, and the
    // device is closing from now on.
    bool startClosing();
    // The device closes now, quiet or not: a resting callback returns and plays nothing more.
    void closing();
    void closed();
    // Whether the closed device is to be opened again: an item was queued since it began to close.
    bool openWanted() const;
    // Samples of quiet still to pass before the open device may rest or close (0 when it may now).
    uint64_t quietSamplesLeft() const;

private:
    enum class State : uint8_t { Closed, Open, Resting, Closing };

    mutable std::mutex mutex_;
    std::condition_variable restEnd_;
    const uint64_t quietSamples_;
    uint64_t quietSoFar_ = 0;
    State state_ = State::Closed;
    bool openWanted_ = false;
};

}  // namespace askalot
