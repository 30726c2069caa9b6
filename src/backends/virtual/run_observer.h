#pragma once
// What the virtual machine reports as a run goes on; the headless runner records it.

#include <cstdint>
#include <span>

#include "machine/platform.h"
#include "machine/sound_queue.h"

namespace askalot {

class RunObserver {
public:
    virtual ~RunObserver() = default;

    // A checkpoint of the program, at virtual time `time`, with the screen as it is.
    virtual void checkpointReached(const Checkpoint& checkpoint, Time time, const Screen& screen) = 0;
    // The key script ran out while the program waited for a key; `screen` is the one last presented.
    virtual void scriptEnded(Time time, const Screen& screen) = 0;
    // A sound-queue item started to play at queue tick `tick`.
    virtual void soundStarted(uint64_t tick, SoundItem item) = 0;
    // The next samples of the run, as the synthesiser rendered them.
    virtual void audioRendered(std::span<const int16_t> samples) = 0;
    // The virtual clock has moved on to `until`, with `shown` on the display all the while.
    virtual void clockAdvanced(Time until, const Screen& shown) = 0;
};

}  // namespace askalot
