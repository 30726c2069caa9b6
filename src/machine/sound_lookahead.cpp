#include "machine/sound_lookahead.h"

#include "machine/square_wave.h"

namespace askalot {

SoundLookahead::SoundLookahead(SoundQueue& program) : program_(program) {}

void SoundLookahead::advance(uint64_t needed, uint64_t wanted) {
    for (;;) {
        const uint64_t start = SquareWave::tickStartSample(ticksTaken_);
        if (start >= wanted || (start >= needed && !program_.playsNextTick())) return;
        takeTick();
    }
}

void SoundLookahead::takeTick() {
    const SoundQueue::Tick tick = program_.tick();
    ++ticksTaken_;
    if (tick.started) {
        // Never more items wait here than the lookahead has ticks, far fewer than the queue holds.
        played_.tryPush(tick.item);
        itemTicksLeft_ = static_cast<uint16_t>(tick.item.ticks - 1);
    } else if (itemTicksLeft_ > 0) {
        --itemTicksLeft_;
    } else {
        played_.tryPush({0, 1});  // the program's queue was empty
    }
}

}  // namespace askalot
