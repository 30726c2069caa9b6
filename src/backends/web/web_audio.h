#pragma once
// The speaker: the page's Web Audio context plays the sound queue through the synthesiser, a little ahead
// of the samples as in the window; when the page has no running audio context, the queue is played
// silently in real time, so the program's tunes still take their time.
//
// What the context renders is heard a while later (its buffers and the output device's own latency, some
// 60 ms or more). The program's queue therefore goes by what has been heard: the synthesiser plays from a
// copy of it, and each tick taken from the copy is taken from the program's queue when the listener hears
// it. Only when the copy has nothing more to play ahead does the program's queue catch up at once, so that
// a tone the program queues as the last one ends still follows it without a gap.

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

    // Called at every wait of the program, at time `now`: plays the program's queue up to what has been
    // heard; without audio, or while the page's audio has stopped asking for samples, plays it up to now;
    // with audio, starts the context again when it rests and sound is queued. Returns when the sound side
    // next needs the program to look, if ever.
    std::optional<Time> keepUp(Time now);

    // The audio context asks for the next samples, which the listener hears `heardIn` from now.
    void render(std::span<float> out, Time heardIn);

private:
    // Takes from the program's queue the ticks heard by `now`; all those played from the copy when nothing
    // is heard (no audio, a stall) or when the copy has nothing more to play ahead.
    void hear(Time now);
    // The program emptied its queue (the program ends): the copy and what is played from it go silent.
    void dropCutSound();
    // The tick at which the program's queue next changes (room, or the end of its wait test).
    uint64_t nextChangeTick() const;
    // When sample `sample` is heard; when it is played, while nothing is heard.
    Time heardAt(uint64_t sample) const;
    Time playedAt(uint64_t sample) const;

    SoundQueue& queue_;
    SoundQueue copy_;  // every item the program queues, played ahead of the program's queue
    std::function<void()> wake_;
    std::function<Time()> clock_;
    bool audible_ = false;  // the page's audio context runs; else the queue plays silently throughout
    SoundLookahead lookahead_;
    SquareWave wave_;
    std::vector<int16_t> samples_;  // the buffer being rendered
    uint64_t ticksHeard_ = 0;       // taken from the program's queue
    Time heardOrigin_{};            // when the listener would have heard sample 0
    int heardBuffers_ = 0;          // the buffers in the estimate since the context last started
    // The program waits for a change of its queue whose tick has not been played yet: it cannot know
    // when the change is heard until it is.
    bool changeUnplayed_ = false;
    uint64_t idleSamples_ = 0;       // rendered in a row with nothing queued
    bool resting_ = false;           // the context is suspended until sound is queued again
    Time lastRenderTime_{};          // when the context last asked for samples
    uint64_t lastRenderSample_ = 0;  // the samples rendered by then
    // The context has not asked for samples for a while, or there is none: the queue plays silently.
    bool stalled_ = false;
};

}  // namespace askalot
