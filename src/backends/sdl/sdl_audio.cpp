#include "backends/sdl/sdl_audio.h"

#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <span>

#include "backends/sdl/standard_error_muted.h"
#include "machine/ticks.h"

namespace askalot {

namespace {

using Clock = std::chrono::steady_clock;

// 512 samples are about 11 ms: short enough that a tone starts with its key press.
constexpr Uint16 kBufferSamples = 512;
// The queue is played two buffers ahead of the samples: the program, woken as a tone is about to end,
// has at least that long to queue the next one.
constexpr uint64_t kLookaheadSamples = 2 * kBufferSamples;
// Three seconds with nothing queued or sounding close the device: the pauses between the sounds of a
// phase are shorter, so a device closes only when the program has gone quiet.
constexpr uint64_t kQuietSamplesToClose = 3 * SquareWave::kSampleRate;
// As often as a device of 512-sample buffers would ask for sound.
constexpr auto kSilentClockInterval = std::chrono::milliseconds(10);

// How long `samples` last, to the clock's next tick.
Clock::duration samplesLong(uint64_t samples) {
    return ceilTo<Clock::duration>(Samples(static_cast<Samples::rep>(samples)));
}

}  // namespace

SdlAudio::SdlAudio(SoundQueue& queue, std::function<void()> wake, WindowProbe& probe)
    : queue_(queue), probe_(probe), lookahead_(queue), wave_(lookahead_.played()), schedule_(kQuietSamplesToClose) {
    queue_.setWakeHook(std::move(wake));
    queue_.setFillHook([this] { itemQueued(); });
    wave_.setStartListener([&probe](uint64_t tick, SoundItem item) { probe.itemStarted(tick, item); });
    player_ = std::jthread([this](std::stop_token stop) { run(std::move(stop)); });
}

SdlAudio::~SdlAudio() {
    player_.request_stop();
    player_.join();
    queue_.setFillHook({});
    queue_.setWakeHook({});
}

void SdlAudio::itemQueued() {
    if (!schedule_.itemQueued()) return;
    probe_.audioWanted();
    // Taking the lock orders this wake after the player's test of its wait, so it cannot be missed.
    { const std::lock_guard lock(mutex_); }
    wake_.notify_one();
}

void SdlAudio::run(std::stop_token stop) {
    bool ready = false;
    {
        // The probing for a sound card: a tenth of a second, while the window shows its first frame.
        const StandardErrorMuted muted;
        ready = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    }
    if (ready) keepDevice(stop);
    if (stop.stop_requested()) {
        if (ready) SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    std::fprintf(stderr, "askalot: no sound device (%s); running silent\n", SDL_GetError());
    if (ready) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    runSilently(std::move(stop));
}

void SdlAudio::keepDevice(std::stop_token stop) {
    if (!openDevice()) return;
    std::unique_lock lock(mutex_);
    for (;;) {
        if (device_ != 0) {
            wake_.wait_for(lock, stop, samplesLong(schedule_.quietSamplesLeft()), [] { return false; });
            if (stop.stop_requested()) break;
            SDL_LockAudioDevice(device_);
            const bool closing = schedule_.startClosing();
            SDL_UnlockAudioDevice(device_);
            if (closing) {
                lock.unlock();
                closeDevice();
                lock.lock();
            }
        } else {
            wake_.wait(lock, stop, [this] { return schedule_.openWanted(); });
            if (stop.stop_requested()) return;
            lock.unlock();
            if (!openDevice()) return;
            lock.lock();
        }
    }
    lock.unlock();
    closeDevice();
}

bool SdlAudio::openDevice() {
    const StandardErrorMuted muted;
    SDL_AudioSpec wanted{};
    wanted.freq = SquareWave::kSampleRate;
    wanted.format = AUDIO_S16SYS;
    wanted.channels = 1;
    wanted.samples = kBufferSamples;
    wanted.callback = &SdlAudio::fill;
    wanted.userdata = this;
    // No changes allowed: SDL converts to whatever the device really plays.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    if (device_ == 0) return false;
    probe_.audioOpened(wave_.samplesRendered());
    schedule_.opened();
    SDL_PauseAudioDevice(device_, 0);
    return true;
}

void SdlAudio::closeDevice() {
    if (device_ == 0) return;
    SDL_CloseAudioDevice(device_);  // returns once the callback has finished for good
    device_ = 0;
    schedule_.closed();
}

void SdlAudio::fill(void* self, Uint8* stream, int length) {
    auto& audio = *static_cast<SdlAudio*>(self);
    if (!audio.schedule_.mayPlay()) {
        // Closing: the queue is left as it is for the device's next opening.
        std::memset(stream, 0, static_cast<std::size_t>(length));
        return;
    }
    const auto samples = static_cast<std::size_t>(length) / 2;
    audio.probe_.audioAsked(audio.wave_.samplesRendered(), samples);
    const uint64_t end = audio.wave_.samplesRendered() + samples;
    audio.lookahead_.advance(end, end + kLookaheadSamples);
    audio.wave_.render(std::span(reinterpret_cast<int16_t*>(stream), samples));
    audio.schedule_.played(samples, audio.queue_.playsNextTick());
}

void SdlAudio::runSilently(std::stop_token stop) {
    // The clock counts samples from `origin`; after a sleep it resumes where it stopped.
    Clock::time_point origin = Clock::now() - samplesLong(wave_.samplesRendered());
    int quietRounds = 0;
    std::unique_lock lock(mutex_);
    for (;;) {
        // Two rounds without a next tick: the last item has ended and left the queue.
        if (quietRounds >= 2) {
            wake_.wait(lock, stop, [this] { return queue_.playsNextTick(); });
            if (stop.stop_requested()) return;
            origin = Clock::now() - samplesLong(wave_.samplesRendered());
            quietRounds = 0;
        }
        wake_.wait_for(lock, stop, kSilentClockInterval, [] { return false; });
        if (stop.stop_requested()) return;
        // The sample under way by now.
        const auto due = static_cast<uint64_t>(floorTo<Samples>(Clock::now() - origin).count());
        if (due > wave_.samplesRendered()) {
            lookahead_.advance(due, due);  // nothing is heard, so nothing need be played ahead
            wave_.skip(due - wave_.samplesRendered());
        }
        quietRounds = queue_.playsNextTick() ? 0 : quietRounds + 1;
    }
}

}  // namespace askalot
