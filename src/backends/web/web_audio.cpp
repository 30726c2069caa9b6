#include "backends/web/web_audio.h"

#include <emscripten.h>

#include <algorithm>

#include "machine/ticks.h"

namespace askalot {

namespace {

// The page's script processor asks for 1024 samples at a time (21 ms); the queue is played two buffers
// ahead, so the program, woken as a tone is about to end, has that long to queue the next one.
constexpr uint64_t kBufferSamples = 1024;
constexpr uint64_t kLookaheadSamples = 2 * kBufferSamples;
// After a second of nothing to play the context rests, so that a page waiting for a key costs nothing. The
// window's audio device rests after three (sdl_audio.cpp): its rest ends with a lead of silence.
constexpr uint64_t kRestAfterSamples = SquareWave::kSampleRate;
// The browser may stop asking for samples (it suspended the context, the system took the device): after
// this long the queue goes on silently in real time until the samples are asked for again.
constexpr uint64_t kStallSamples = SquareWave::kSampleRate / 10;

// How many buffers the estimate of when a sample is heard takes in: it settles within a quarter second.
constexpr int kHeardSmoothing = 8;

WebAudio* theAudio = nullptr;

// Whether the page started an audio context at 48000 Hz with the user's first click or key; if so, it
// calls askalot_render_audio for every buffer from now on, with how long until the buffer is heard: from
// the context's output timestamp where it has one, else from its latencies.
// clang-format off
EM_JS(int, startPageAudio, (int bufferSamples), {
    const context = Module.audioContext;
    if (!context || context.state !== 'running' || context.sampleRate !== 48000) return 0;
    const processor = context.createScriptProcessor(bufferSamples, 0, 1);
    const buffer = Module._malloc(bufferSamples * 4);
    const heardIn = event => {
        const stamp = context.getOutputTimestamp ? context.getOutputTimestamp() : {};
        const now = performance.now();
        if (stamp.performanceTime > 0) {
            return stamp.performanceTime + (event.playbackTime - stamp.contextTime) * 1000 - now;
        }
        return (event.playbackTime - context.currentTime + context.baseLatency + (context.outputLatency || 0)) * 1000;
    };
    processor.onaudioprocess = event => {
        const out = event.outputBuffer.getChannelData(0);
        const inMilliseconds = Math.min(Math.max(heardIn(event), 0), 1000);
        if (!Module._askalot_render_audio(buffer, out.length, inMilliseconds)) {
            out.fill(0);  // the program has ended: nothing is left to play
            return;
        }
        out.set(HEAPF32.subarray(buffer >> 2, (buffer >> 2) + out.length));
        if (Module.onSoundRendered) Module.onSoundRendered(out, performance.now() + inMilliseconds);
    };
    processor.connect(context.destination);
    // A page that records the run takes the sound from here too.
    if (Module.soundRecording) processor.connect(Module.soundRecording);
    Module.audioProcessor = processor;
    return 1;
});
// clang-format on

// clang-format off
EM_JS(void, stopPageAudio, (), {
    if (Module.audioProcessor) {
        Module.audioProcessor.onaudioprocess = null;
        Module.audioProcessor.disconnect();
    }
    Module.audioProcessor = null;
});
// clang-format on

// The context rests while nothing sounds, recording or not: the recorder stamps its sound with the time it
// was captured, so a rest becomes a gap in the recording's sound, which the saved file fills with silence.
// The page's recording reads whether the program lets it rest.
// clang-format off
EM_JS(void, restPageAudio, (int resting), {
    Module.soundResting = resting !== 0;
    if (resting) {
        Module.audioContext.suspend();
    } else {
        Module.audioContext.resume();
    }
});
// clang-format on

}  // namespace

WebAudio::WebAudio(SoundQueue& queue, std::function<void()> wake, std::function<Time()> clock)
    : queue_(queue),
      wake_(std::move(wake)),
      clock_(std::move(clock)),
      lookahead_(copy_),
      wave_(lookahead_.played()),
      samples_(kBufferSamples) {
    queue_.setWakeHook(wake_);
    queue_.setFillHook([this] { copy_.tryPush(queue_.back()); });
    theAudio = this;
    audible_ = startPageAudio(static_cast<int>(kBufferSamples)) != 0;
    // Without a context the queue plays silently from the start of the program's clock, as if stalled
    // for good: no samples are ever asked for.
    stalled_ = !audible_;
    lastRenderTime_ = audible_ ? clock_() : Time{};
}

WebAudio::~WebAudio() {
    if (audible_) stopPageAudio();
    theAudio = nullptr;
    queue_.setFillHook({});
    queue_.setWakeHook({});
}

Time WebAudio::playedAt(uint64_t sample) const {
    return lastRenderTime_ + ceilTo<Time>(Samples(static_cast<Samples::rep>(sample - lastRenderSample_)));
}

Time WebAudio::heardAt(uint64_t sample) const {
    return heardOrigin_ + ceilTo<Time>(Samples(static_cast<Samples::rep>(sample)));
}

uint64_t WebAudio::nextChangeTick() const { return ticksHeard_ + std::max<uint64_t>(queue_.ticksUntilChange(), 1) - 1; }

void WebAudio::dropCutSound() {
    if (!queue_.empty() || copy_.empty()) return;
    // The copy holds no less than the program's queue, unless the program emptied it.
    copy_.clear();
    lookahead_.played().clear();
    ticksHeard_ = lookahead_.ticksTaken();
}

void WebAudio::hear(Time now) {
    const bool all = stalled_ || !copy_.playsNextTick();
    while (ticksHeard_ < lookahead_.ticksTaken() && (all || heardAt(SquareWave::tickStartSample(ticksHeard_)) <= now)) {
        queue_.tick();
        ++ticksHeard_;
    }
}

std::optional<Time> WebAudio::keepUp(Time now) {
    if (resting_) {
        if (!queue_.playsNextTick()) return std::nullopt;
        resting_ = false;
        idleSamples_ = 0;
        lastRenderTime_ = now;
        lastRenderSample_ = wave_.samplesRendered();
        heardBuffers_ = 0;  // the context may come back with another latency
        restPageAudio(0);
        return std::nullopt;
    }
    dropCutSound();
    const uint64_t rendered = wave_.samplesRendered();
    const uint64_t due = lastRenderSample_ + static_cast<uint64_t>(floorTo<Samples>(now - lastRenderTime_).count());
    if (!stalled_ && due >= rendered + kStallSamples) stalled_ = true;
    if (stalled_ && due > rendered) {
        lookahead_.advance(due, due);  // nothing is heard, so nothing need be played ahead
        wave_.skip(due - rendered);
    }
    hear(now);
    if (!queue_.playsNextTick() && !queue_.busy()) return std::nullopt;
    const uint64_t change = SquareWave::tickStartSample(nextChangeTick());
    if (stalled_) return playedAt(change);
    // The moment a stall would be seen; sooner, the moment the change is heard, once its tick is played.
    const Time stall = playedAt(rendered + kStallSamples);
    changeUnplayed_ = nextChangeTick() >= lookahead_.ticksTaken();
    return changeUnplayed_ ? stall : std::min(stall, heardAt(change));
}

void WebAudio::render(std::span<float> out, Time heardIn) {
    dropCutSound();
    if (samples_.size() < out.size()) samples_.resize(out.size());
    const std::span<int16_t> samples(samples_.data(), out.size());
    const uint64_t end = wave_.samplesRendered() + out.size();
    lookahead_.advance(end, end + kLookaheadSamples);
    const uint64_t first = wave_.samplesRendered();
    wave_.render(samples);
    lastRenderTime_ = clock_();
    lastRenderSample_ = wave_.samplesRendered();
    // The output timestamps jitter by a few milliseconds from buffer to buffer (a sawtooth of the device's
    // own buffers), while the latency they measure holds still as long as the context plays without a
    // break: their mean, over every buffer since the context started until there are a few, then over the
    // last few. A start taken from one buffer alone would stay off by its jitter for a quarter second.
    const Time origin = lastRenderTime_ + heardIn - ceilTo<Time>(Samples(static_cast<Samples::rep>(first)));
    if (stalled_) heardBuffers_ = 0;
    heardBuffers_ = std::min(heardBuffers_ + 1, kHeardSmoothing);
    heardOrigin_ += (origin - heardOrigin_) / heardBuffers_;
    stalled_ = false;
    hear(lastRenderTime_);
    if (changeUnplayed_ && nextChangeTick() < lookahead_.ticksTaken()) {
        changeUnplayed_ = false;
        wake_();  // the program learns when the change is heard
    }
    std::transform(samples.begin(), samples.end(), out.begin(), [](int16_t s) { return s / 32768.0f; });
    const bool idle = !queue_.playsNextTick() && !lookahead_.played().playsNextTick();
    idleSamples_ = idle ? idleSamples_ + out.size() : 0;
    if (idleSamples_ >= kRestAfterSamples && !resting_) {
        resting_ = true;
        restPageAudio(1);
    }
}

}  // namespace askalot

// Whether the program still plays: once it has ended, the page renders silence itself.
extern "C" EMSCRIPTEN_KEEPALIVE int askalot_render_audio(float* out, int samples, double heardInMilliseconds) {
    if (askalot::theAudio == nullptr) return 0;
    const auto heardIn =
        std::chrono::duration_cast<askalot::Time>(std::chrono::duration<double, std::milli>(heardInMilliseconds));
    askalot::theAudio->render(std::span(out, static_cast<std::size_t>(samples)), heardIn);
    return 1;
}
