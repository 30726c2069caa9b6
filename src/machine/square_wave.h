#pragma once
// The synthesiser: plays the sound queue as a band-limited square wave, switching frequency and on/off
// exactly at queue-tick boundaries. The window's audio callback and its silent timer thread, the page's
// audio, the headless runner and its video all render through it, so they play the queue identically.

#include <cstdint>
#include <functional>
#include <span>

#include "machine/sound_queue.h"

namespace askalot {

class SquareWave {
public:
    static constexpr int kSampleRate = Samples::period::den;
    static constexpr int kPeak = 8192;  // a quarter of full scale

    explicit SquareWave(SoundQueue& queue);

    // Told of every item as it starts, with the queue tick (counted from the start of the run).
    void setStartListener(std::function<void(uint64_t tick, SoundItem item)> listener);

    // Renders the next samples; the queue advances by one tick at every tick boundary they cross. The
    // boundaries are kept as exact fractions of samples, so nothing drifts.
    void render(std::span<int16_t> out);
    // The same without producing sound (no audio device): advances the queue as the samples would.
    void skip(uint64_t samples);

    uint64_t samplesRendered() const { return sample_; }
    uint64_t ticksPlayed() const { return tick_; }
    // The sample at which the next queue tick begins: rendering or skipping it plays that tick.
    uint64_t nextTickSample() const { return tickStartSample(tick_); }
    // The sample at which queue tick `tick` begins.
    static uint64_t tickStartSample(uint64_t tick);

private:
    void startTick();
    void synthesize(std::span<int16_t> out);

    SoundQueue& queue_;
    std::function<void(uint64_t, SoundItem)> startListener_;
    uint64_t sample_ = 0;  // samples rendered so far
    uint64_t tick_ = 0;    // queue ticks played so far
    bool on_ = false;      // whether the current tick sounds
    double step_ = 0.0;    // phase advance per sample: the pitch over the sample rate
    double phase_ = 0.0;   // of the square wave, in cycles
    double level_ = 0.0;   // the on/off envelope, ramped over a few samples so switching does not click
};

}  // namespace askalot
