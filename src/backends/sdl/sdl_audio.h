#pragma once
// The speaker: an SDL audio device that plays the sound queue through the synthesiser, a little ahead of
// the samples so that tones queued back to back follow each other without a gap, or, when no device
// opens, a clock that empties the queue in real time without sound, so the program's tunes still take
// their time. A thread of its own opens the device, so the probing for a sound card does not delay the
// window's first frame. The device rests through quiet spells (device_schedule.h); a device that is lost
// is closed after one and looked for again at the next sound, which the silent clock plays meanwhile. The
// silent clock sleeps while there is nothing to play.

#include <SDL_audio.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <stop_token>
#include <thread>

#include "backends/sdl/device_schedule.h"
#include "backends/sdl/window_probe.h"
#include "machine/sound_lookahead.h"
#include "machine/sound_queue.h"
#include "machine/square_wave.h"

namespace askalot {

class SdlAudio {
public:
    // `wake` becomes the queue's wake hook for as long as the sound plays; `probe` sees the device's work.
    SdlAudio(SoundQueue& queue, std::function<void()> wake, WindowProbe& probe);
    ~SdlAudio();
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

private:
    static void fill(void* self, Uint8* stream, int length);
    void run(std::stop_token stop);
    // Keeps the open device until stop, or until it is lost and a quiet spell has passed; closes it.
    void keepDevice(std::stop_token stop);
    bool openDevice();
    void closeDevice();
    // Plays the queue in silence, from `since` on, until stop; with `reopen`, until a device opens for the
    // first sound after a quiet spell (then true).
    bool runSilently(std::stop_token stop, bool reopen, std::chrono::steady_clock::time_point since);
    // In the callback: whether this buffer is still one of silence after a rest.
    bool leadInGoesOn();
    void itemQueued();

    SoundQueue& queue_;
    WindowProbe& probe_;
    // These touched only by the playing side: the callback while the device is open, else the silent clock.
    SoundLookahead lookahead_;
    SquareWave wave_;
    // After a rest or an opening the device sends silence for the server's burst of requests and one buffer more, then
    // the sound that ended the rest. The program goes on as the lookahead reaches a note, which is that long before a
    // running stream plays it; so the sound after a rest is as late after its queueing as the program's time has it. A
    // server also drops the first milliseconds of what a rested stream sends: they are silence.
    struct LeadIn {
        std::chrono::steady_clock::time_point lastCall;
        int buffers = 0;  // sent so far
        bool burstOver = false;
    };
    std::optional<LeadIn> leadIn_;
    DeviceSchedule schedule_;
    std::atomic<SDL_AudioDeviceID> device_ = 0;  // set by the player thread, read by the callback
    std::mutex mutex_;
    std::condition_variable_any wake_;
    std::jthread player_;  // last: it starts once everything it uses is there
};

}  // namespace askalot
