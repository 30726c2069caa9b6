#include "backends/sdl/sdl_audio.h"

#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <span>

#include "backends/sdl/bench_trace_point.h"
#include "backends/sdl/standard_error_muted.h"
#include "machine/ticks.h"

namespace askalot {

namespace {

// 512 samples are about 11 ms: short enough that a tone starts with its key press.
constexpr Uint16 kBufferSamples = 512;
// The queue is played two buffers ahead of the samples: the program, woken as a tone is about to end,
// has at least that long to queue the next one.
constexpr uint64_t kLookaheadSamples = 2 * kBufferSamples;
// As often as a device of 512-sample buffers would ask for sound.
constexpr auto kSilentClockInterval = std::chrono::milliseconds(10);

SDL_AudioDeviceID openDevice(void* owner, SDL_AudioCallback fill) {
    const StandardErrorMuted muted;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return 0;
    SDL_AudioSpec wanted{};
    wanted.freq = SquareWave::kSampleRate;
    wanted.format = AUDIO_S16SYS;
    wanted.channels = 1;
    wanted.samples = kBufferSamples;
    wanted.callback = fill;
    wanted.userdata = owner;
    // No changes allowed: SDL converts to whatever the device really plays.
    const SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    if (device == 0) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return device;
}

}  // namespace

SdlAudio::SdlAudio(SoundQueue& queue, std::function<void()> wake)
    : queue_(queue), lookahead_(queue), wave_(lookahead_.played()) {
    queue_.setWakeHook(std::move(wake));
    ASKALOT_BENCH_TRACE_POINT(listenForItems(wave_));
    device_ = openDevice(this, &SdlAudio::fill);
    if (device_ != 0) {
        SDL_PauseAudioDevice(device_, 0);
        return;
    }
    std::fprintf(stderr, "askalot: no sound device (%s); running silent\n", SDL_GetError());
    silentClock_ = std::jthread([this](std::stop_token stop) { runSilently(std::move(stop)); });
}

SdlAudio::~SdlAudio() {
    if (device_ != 0) {
        SDL_CloseAudioDevice(device_);  // returns once the callback has finished for good
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    } else {
        silentClock_.request_stop();
        silentClock_.join();
    }
    queue_.setWakeHook({});
}

void SdlAudio::fill(void* self, Uint8* stream, int length) {
    auto& audio = *static_cast<SdlAudio*>(self);
    const auto samples = static_cast<std::size_t>(length) / 2;
    ASKALOT_BENCH_TRACE_POINT(audioRequested(audio.wave_.samplesRendered(), samples));
    const uint64_t end = audio.wave_.samplesRendered() + samples;
    audio.lookahead_.advance(end, end + kLookaheadSamples);
    audio.wave_.render(std::span(reinterpret_cast<int16_t*>(stream), samples));
}

void SdlAudio::runSilently(std::stop_token stop) {
    using Clock = std::chrono::steady_clock;
    const Clock::time_point start = Clock::now();
    std::unique_lock lock(silentMutex_);
    for (;;) {
        silentWake_.wait_for(lock, stop, kSilentClockInterval, [] { return false; });
        if (stop.stop_requested()) return;
        // The sample under way by now.
        const auto due = static_cast<uint64_t>(floorTo<Samples>(Clock::now() - start).count());
        if (due <= wave_.samplesRendered()) continue;
        lookahead_.advance(due, due);  // nothing is heard, so nothing need be played ahead
        wave_.skip(due - wave_.samplesRendered());
    }
}

}  // namespace askalot
