#pragma once
// What the window lets an observer see inside it, as the virtual machine has its run observer: the
// benchmark times frames and the sound device by it. Nothing by default; the calls marked so come on the
// audio thread.

#include <cstddef>
#include <cstdint>

#include "machine/platform.h"
#include "machine/sound_queue.h"

namespace askalot {

class WindowProbe {
public:
    virtual ~WindowProbe() = default;

    // A frame is on the window; drawing and presenting it took `took`.
    virtual void frameShown(Time took) { static_cast<void>(took); }
    // An item was queued while the audio device rested, was closed or was closing.
    virtual void audioWanted() {}
    // The audio device has opened (again) or come back from a rest, its output going on at sample
    // `firstSample`. Audio thread, or the thread that opens the device.
    virtual void audioOpened(uint64_t firstSample) { static_cast<void>(firstSample); }
    // The audio device asks for `samples` samples from `firstSample` on. Audio thread.
    virtual void audioAsked(uint64_t firstSample, std::size_t samples) {
        static_cast<void>(firstSample);
        static_cast<void>(samples);
    }
    // A sound-queue item starts to play at queue tick `tick`. Audio thread.
    virtual void itemStarted(uint64_t tick, SoundItem item) {
        static_cast<void>(tick);
        static_cast<void>(item);
    }
};

// The probe that sees nothing, for a window without an observer.
WindowProbe& noWindowProbe();

}  // namespace askalot
