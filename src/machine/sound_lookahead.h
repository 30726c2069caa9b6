#pragma once
// The sound queue played a little ahead of the samples. The audio callback renders a whole buffer in one
// go; were the program's queue played as the buffer is rendered, a tone about to end would wake the
// program and run out within the same burst, and the tone the program queues next would start a buffer
// late, after a gap. So the program's queue is played tick by tick up to a lookahead past the samples being
// rendered, into a second queue that the synthesiser renders from; ticks that find the program's queue
// empty are taken only when the samples need them, which gives the program the lookahead's time to queue
// what follows.

#include <cstdint>

#include "machine/sound_queue.h"

namespace askalot {

class SoundLookahead {
public:
    explicit SoundLookahead(SoundQueue& program);

    // What the synthesiser plays: the program's items, tick for tick.
    SoundQueue& played() { return played_; }

    // Plays the program's ticks that begin before sample `needed`, sound or silence, and those that begin
    // before sample `wanted` as long as the program's queue has something for them.
    void advance(uint64_t needed, uint64_t wanted);

    // The program's ticks played so far.
    uint64_t ticksTaken() const { return ticksTaken_; }

private:
    void takeTick();

    SoundQueue& program_;
    SoundQueue played_;
    uint64_t ticksTaken_ = 0;
    uint16_t itemTicksLeft_ = 0;  // of the item the last tick taken belongs to, after that tick
};

}  // namespace askalot
