#pragma once
// The speaker: the page's Web Audio context plays the sound queue through the synthesiser, a little ahead
// of the samples as in the window; when the page has no running audio context, the queue is played
// silently in real time, so the program's tunes still take their time.

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "machine/platform.h"
#include "machine/sound_lookahead.h"
#include "machine/sound_queue.h"
#include "machine/square_wave.h"

namespace askalot {

class WebAudio {
public:
    // `wake` becomes the queue's wake hook for as long as the sound plays; `clock` is the program's.
    WebAudio(SoundQueue& queue, std::function<void()> wake, std::function<Time()> clock);
    ~WebAudio();
    WebAudio(const WebAudio&) = delete;
    WebAudio& operator=(const WebAudio&) = delete;

    // Called at every wait of the program, at time `now`: without audio, or while the page's audio has
    // stopped asking for samples, plays the queue up to now; with audio, starts the context again when it
    // rests and sound is queued. Returns when the sound side next needs the program to look (its next tick
    // while sound plays silently), if ever.
    std::optional<Time> keepUp(Time now);

    // The audio context asks for the next samples.
    void render(std::span<float> out);

private:
    // The sample at which the wave, played silently, reaches the queue's next change (room, or the end of
    // its wait test).
    uint64_t nextChangeSample() const;

    SoundQueue& queue_;
    std::function<Time()> clock_;
    bool audible_ = false;  // the page's audio context runs; else the queue plays silently throughout
    SoundLookahead lookahead_;
    SquareWave wave_;
    std::vector<int16_t> samples_;   // the buffer being rendered
    uint64_t idleSamples_ = 0;       // rendered in a row with nothing queued
    bool resting_ = false;           // the context is suspended until sound is queued again
    Time lastRenderTime_{};          // when the context last asked for samples
    uint64_t lastRenderSample_ = 0;  // the samples rendered by then
    // The context has not asked for samples for a while, or there is none: the queue plays silently.
    bool stalled_ = false;
};

}  // namespace askalot
