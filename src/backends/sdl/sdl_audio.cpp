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
// How soon after the one before a callback comes when it is part of a server's burst: a server asks for
// its whole buffer at once when a stream comes back from a rest.
constexpr auto kBurstGap = std::chrono::microseconds(1'000'000 * kBufferSamples / 2 / SquareWave::kSampleRate);
// PulseAudio asks for two buffers, PipeWire's service for three: callbacks that come close together
// beyond that are a loaded machine's catching up, not the server's buffer.
constexpr int kMostLeadInBuffers = 4;
// Three seconds with nothing queued or sounding rest the device. The pauses between the sounds of a phase
// are shorter, so a device rests only when the program has gone quiet: a rest ends with a lead of silence,
// which a sound in the middle of a phase should not wait for. The page's audio, whose rest ends when the
// browser resumes its context, rests after one second.
constexpr uint64_t kRestAfterSamples = 3 * SquareWave::kSampleRate;
// As often as a device of 512-sample buffers would ask for sound.
constexpr auto kSilentClockInterval = std::chrono::milliseconds(10);

// How long `samples` last, to the clock's next tick.
Clock::duration samplesLong(uint64_t samples) {
    return ceilTo<Clock::duration>(Samples(static_cast<Samples::rep>(samples)));
}

}  // namespace

SdlAudio::SdlAudio(SoundQueue& queue, std::function<void()> wake, WindowProbe& probe)
    : queue_(queue), probe_(probe), lookahead_(queue), wave_(lookahead_.played()), schedule_(kRestAfterSamples) {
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
    const auto woken = schedule_.itemQueued();
    if (woken != DeviceSchedule::Woken::Nobody) probe_.audioWanted();
    if (woken != DeviceSchedule::Woken::OpenerWanted) return;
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
    // When the sound now wanted began to wait for a device: a failed opening takes time of its own.
    Clock::time_point wanted = Clock::now();
    bool open = ready && openDevice();
    bool reported = false;
    while (!stop.stop_requested()) {
        if (open) {
            keepDevice(stop);
            std::unique_lock lock(mutex_);
            wake_.wait(lock, stop, [this] { return schedule_.openWanted(); });
            lock.unlock();
            wanted = Clock::now();
            open = !stop.stop_requested() && openDevice();
            continue;
        }
        if (!reported) std::fprintf(stderr, "askalot: no sound device (%s); running silent\n", SDL_GetError());
        reported = true;
        open = runSilently(stop, ready, wanted);
    }
    if (ready) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudio::keepDevice(std::stop_token stop) {
    std::unique_lock lock(mutex_);
    for (;;) {
        // A resting device is looked at once a quiet spell: nothing is due then but a lost device's close.
        const uint64_t quiet = schedule_.quietSamplesLeft();
        wake_.wait_for(lock, stop, samplesLong(quiet > 0 ? quiet : kRestAfterSamples), [] { return false; });
        if (stop.stop_requested()) break;
        if (SDL_GetAudioDeviceStatus(device_) == SDL_AUDIO_STOPPED && schedule_.startClosing()) break;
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
    // A new stream starts as a rested one does.
    leadIn_ = LeadIn{Clock::now()};
    SDL_PauseAudioDevice(device_, 0);
    return true;
}

void SdlAudio::closeDevice() {
    if (device_ == 0) return;
    schedule_.closing();
    SDL_CloseAudioDevice(device_);  // returns once the callback has finished for good
    device_ = 0;
    schedule_.closed();
}

void SdlAudio::fill(void* self, Uint8* stream, int length) {
    auto& audio = *static_cast<SdlAudio*>(self);
    // A lost device calls back in silence at its pace, which plays the queue on; it never rests.
    if (SDL_GetAudioDeviceStatus(audio.device_) == SDL_AUDIO_PLAYING && audio.schedule_.restWhileQuiet()) {
        audio.probe_.audioOpened(audio.wave_.samplesRendered());
        audio.leadIn_ = LeadIn{Clock::now()};
    }
    if (audio.leadInGoesOn()) {
        std::memset(stream, 0, static_cast<std::size_t>(length));
        return;
    }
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

bool SdlAudio::leadInGoesOn() {
    if (!leadIn_) return false;
    const auto now = Clock::now();
    if (!leadIn_->burstOver) {
        ++leadIn_->buffers;
        leadIn_->burstOver = now - leadIn_->lastCall >= kBurstGap || leadIn_->buffers >= kMostLeadInBuffers;
        leadIn_->lastCall = now;
        return true;  // a buffer of the burst, or the one after it
    }
    leadIn_.reset();
    return false;
}

bool SdlAudio::runSilently(std::stop_token stop, bool reopen, Clock::time_point since) {
    // The clock counts samples from `origin`; after a sleep it resumes where it stopped.
    Clock::time_point origin = since - samplesLong(wave_.samplesRendered());
    int quietRounds = 0;
    std::unique_lock lock(mutex_);
    for (;;) {
        // Two rounds without a next tick: the last item has ended and left the queue.
        if (quietRounds >= 2) {
            wake_.wait(lock, stop, [this] { return queue_.playsNextTick(); });
            if (stop.stop_requested()) return false;
            // The sound after a quiet spell is the time to look for a device again (a server back).
            since = Clock::now();
            if (reopen) {
                lock.unlock();
                if (openDevice()) return true;
                lock.lock();
            }
            origin = since - samplesLong(wave_.samplesRendered());
            quietRounds = 0;
        }
        wake_.wait_for(lock, stop, kSilentClockInterval, [] { return false; });
        if (stop.stop_requested()) return false;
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
