#pragma once
// The speaker: an SDL audio device that plays the sound queue through the synthesiser, a little ahead of
// the samples so that tones queued back to back follow each other without a gap, or, when no device
// opens, a clock that empties the queue in real time without sound, so the program's tunes still take
// their time. A thread of its own opens the device, so the probing for a sound card does not delay the
// window's first frame; it closes the device after a quiet spell and opens it again for the next sound,
// and the silent clock sleeps while there is nothing to play.

#include <SDL_audio.h>

#include <condition_variable>
#include <functional>
#include <mutex>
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
    // Opens and closes the device as the schedule says; returns on stop, or when the device no longer
    // opens (it is then closed).
    void keepDevice(std::stop_token stop);
    bool openDevice();
    void closeDevice();
    void runSilently(std::stop_token stop);
    void itemQueued();

    SoundQueue& queue_;
    WindowProbe& probe_;
    // Both touched only by the playing side: the callback while the device is open, else the silent clock.
    SoundLookahead lookahead_;
    SquareWave wave_;
    DeviceSchedule schedule_;
    SDL_AudioDeviceID device_ = 0;  // touched by the player thread only
    std::mutex mutex_;
    std::condition_variable_any wake_;
    std::jthread player_;  // last: it starts once everything it uses is there
};

}  // namespace askalot
