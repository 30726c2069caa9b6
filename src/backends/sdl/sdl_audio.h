#pragma once
// The speaker: an SDL audio device that plays the sound queue through the synthesiser, a little ahead of
// the samples so that tones queued back to back follow each other without a gap, or, when no device
// opens, a clock thread that empties the queue in real time without sound, so the program's tunes still
// take their time.

#include <SDL_audio.h>

#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

#include "backends/sdl/sound_lookahead.h"
#include "machine/sound_queue.h"
#include "machine/square_wave.h"

namespace askalot {

class SdlAudio {
public:
    // `wake` becomes the queue's wake hook for as long as the sound plays.
    SdlAudio(SoundQueue& queue, std::function<void()> wake);
    ~SdlAudio();
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

private:
    static void fill(void* self, Uint8* stream, int length);
    void runSilently(std::stop_token stop);

    SoundQueue& queue_;
    // Both touched only by the playing thread once the sound has started.
    SoundLookahead lookahead_;
    SquareWave wave_;
    SDL_AudioDeviceID device_ = 0;
    std::mutex silentMutex_;
    std::condition_variable_any silentWake_;
    std::jthread silentClock_;
};

}  // namespace askalot
