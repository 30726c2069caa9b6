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
// After a second of nothing to play the context rests, so that a page waiting for a key costs nothing.
constexpr uint64_t kRestAfterSamples = SquareWave::kSampleRate;
// The browser may stop asking for samples (it suspended the context, the system took the device): after
// this long the queue goes on silently in real time until the samples are asked for again.
constexpr uint64_t kStallSamples = SquareWave::kSampleRate / 10;

WebAudio* theAudio = nullptr;

// Whether the page started an audio context at 48000 Hz with the user's first click or key; if so, it
// calls askalot_render_audio for every buffer from now on.
// clang-format off
EM_JS(int, startPageAudio, (int bufferSamples), {
    const context = Module.audioContext;
    if (!context || context.state !== 'running' || context.sampleRate !== 48000) return 0;
    const processor = context.createScriptProcessor(bufferSamples, 0, 1);
    const buffer = Module._malloc(bufferSamples * 4);
    processor.onaudioprocess = event => {
        const out = event.outputBuffer.getChannelData(0);
        Module._askalot_render_audio(buffer, out.length);
        out.set(HEAPF32.subarray(buffer >> 2, (buffer >> 2) + out.length));
        if (Module.onSoundRendered) Module.onSoundRendered(out);
    };
    processor.connect(context.destination);
    Module.audioProcessor = processor;
    return 1;
});
// clang-format on

// clang-format off
EM_JS(void, stopPageAudio, (), {
    if (Module.audioProcessor) Module.audioProcessor.disconnect();
    Module.audioProcessor = null;
});
// clang-format on

// clang-format off
EM_JS(void, restPageAudio, (int resting), {
    if (resting) {
        Module.audioContext.suspend();
    } else {
        Module.audioContext.resume();
    }
});
// clang-format on

}  // namespace

WebAudio::WebAudio(SoundQueue& queue, std::function<void()> wake, std::function<Time()> clock)
    : queue_(queue), clock_(std::move(clock)), lookahead_(queue), wave_(lookahead_.played()), samples_(kBufferSamples) {
    queue_.setWakeHook(std::move(wake));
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
    queue_.setWakeHook({});
}

uint64_t WebAudio::nextChangeSample() const {
    const uint64_t ticks = std::max<uint64_t>(queue_.ticksUntilChange(), 1);
    return SquareWave::tickStartSample(wave_.ticksPlayed() + ticks - 1);
}

std::optional<Time> WebAudio::keepUp(Time now) {
    if (resting_) {
        if (!queue_.playsNextTick()) return std::nullopt;
        resting_ = false;
        idleSamples_ = 0;
        lastRenderTime_ = now;
        lastRenderSample_ = wave_.samplesRendered();
        restPageAudio(0);
        return std::nullopt;
    }
    const uint64_t rendered = wave_.samplesRendered();
    const uint64_t due = lastRenderSample_ + static_cast<uint64_t>(floorTo<Samples>(now - lastRenderTime_).count());
    if (!stalled_ && due >= rendered + kStallSamples) stalled_ = true;
    if (stalled_ && due > rendered) {
        lookahead_.advance(due, due);  // nothing is heard, so nothing need be played ahead
        wave_.skip(due - rendered);
    }
    if (!queue_.playsNextTick() && !queue_.busy()) return std::nullopt;
    // Stalled, the tick of the queue's next change; else the moment a stall would be seen.
    const uint64_t next = stalled_ ? nextChangeSample() : rendered + kStallSamples;
    return lastRenderTime_ + ceilTo<Time>(Samples(static_cast<Samples::rep>(next - lastRenderSample_)));
}

void WebAudio::render(std::span<float> out) {
    if (samples_.size() < out.size()) samples_.resize(out.size());
    const std::span<int16_t> samples(samples_.data(), out.size());
    const uint64_t end = wave_.samplesRendered() + out.size();
    lookahead_.advance(end, end + kLookaheadSamples);
    wave_.render(samples);
    lastRenderTime_ = clock_();
    lastRenderSample_ = wave_.samplesRendered();
    stalled_ = false;
    std::transform(samples.begin(), samples.end(), out.begin(), [](int16_t s) { return s / 32768.0f; });
    const bool idle = !queue_.playsNextTick() && !lookahead_.played().playsNextTick();
    idleSamples_ = idle ? idleSamples_ + out.size() : 0;
    if (idleSamples_ >= kRestAfterSamples && !resting_) {
        resting_ = true;
        restPageAudio(1);
    }
}

}  // namespace askalot

extern "C" EMSCRIPTEN_KEEPALIVE void askalot_render_audio(float* out, int samples) {
    if (askalot::theAudio != nullptr) askalot::theAudio->render(std::span(out, static_cast<std::size_t>(samples)));
}
