#include "machine/square_wave.h"

#include <algorithm>
#include <cmath>

namespace askalot {
namespace {

constexpr long kTimerDivisorBase = 1193180;  // the tone generator counts down 1193180 div f
constexpr double kRampSamples = 24.0;        // 0.5 ms: short enough to keep the tick edges, long enough not to click

// The correction that rounds off a jump of the naive square wave near the phase t of the jump.
double polyBlep(double t, double step) {
    if (t < step) {
        t /= step;
        return t + t - t * t - 1.0;
    }
    if (t > 1.0 - step) {
        t = (t - 1.0) / step;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

}  // namespace

SquareWave::SquareWave(SoundQueue& queue) : queue_(queue) {}

void SquareWave::setStartListener(std::function<void(uint64_t, SoundItem)> listener) {
    startListener_ = std::move(listener);
}

uint64_t SquareWave::tickStartSample(uint64_t tick) {
    return static_cast<uint64_t>(ceilTo<Samples>(QueueTicks(static_cast<int64_t>(tick))).count());
}

void SquareWave::startTick() {
    const SoundQueue::Tick tick = queue_.tick();
    if (tick.started && startListener_) startListener_(tick_, tick.item);
    ++tick_;
    on_ = false;
    if (tick.frequency == 0) return;
    const double pitch = static_cast<double>(kTimerInputHz) / static_cast<double>(kTimerDivisorBase / tick.frequency);
    // A square whose fundamental lies above half the sample rate has nothing left to hear once band-limited.
    if (pitch >= kSampleRate / 2.0) return;
    on_ = true;
    step_ = pitch / kSampleRate;  // the phase carries on, so a change of pitch does not jump
}

void SquareWave::render(std::span<int16_t> out) {
    std::size_t done = 0;
    while (done < out.size()) {
        if (sample_ == nextTickSample()) startTick();
        const auto run = static_cast<std::size_t>(std::min<uint64_t>(out.size() - done, nextTickSample() - sample_));
        synthesize(out.subspan(done, run));
        done += run;
        sample_ += run;
    }
}

void SquareWave::skip(uint64_t samples) {
    while (samples > 0) {
        if (sample_ == nextTickSample()) startTick();
        const uint64_t run = std::min(samples, nextTickSample() - sample_);
        phase_ = std::fmod(phase_ + step_ * static_cast<double>(run), 1.0);
        level_ = on_ ? 1.0 : 0.0;
        sample_ += run;
        samples -= run;
    }
}

void SquareWave::synthesize(std::span<int16_t> out) {
    const double target = on_ ? 1.0 : 0.0;
    for (int16_t& sample : out) {
        level_ = on_ ? std::min(target, level_ + 1.0 / kRampSamples) : std::max(target, level_ - 1.0 / kRampSamples);
        if (level_ == 0.0) {
            sample = 0;
            continue;
        }
        double opposite = phase_ + 0.5;
        if (opposite >= 1.0) opposite -= 1.0;
        const double square = (phase_ < 0.5 ? 1.0 : -1.0) + polyBlep(phase_, step_) - polyBlep(opposite, step_);
        sample = static_cast<int16_t>(std::lround(square * level_ * kPeak));
        phase_ += step_;
        if (phase_ >= 1.0) phase_ -= 1.0;
    }
}

}  // namespace askalot
