#pragma once
// The benchmark's trace: one line an event, each stamped with CLOCK_MONOTONIC_RAW in nanoseconds (the
// window's own clock, which the benchmark's driver reads too), written to the file that ASKALOT_TRACE_FILE
// names. Only askalot-bench writes it, through the window's probe and a platform around the window's; without the
// variable nothing is written.
//
//   run T CPU THREAD                the program starts its first phase, with the processor time so far of
//                                   the process and of the program's thread
//   wait T DEADLINE ENTERED RESULT  a wait that blocked (RESULT: input, nothing); DEADLINE may be "forever"
//   input T N                       the program has been handed its N-th input
//   present T N TOOK                a frame is on the window, after N inputs had been handed over; drawing
//                                   and presenting it took TOOK
//   checkpoint T CPU THREAD EVENT VALUE MODE ROW COLUMN
//                                   a checkpoint of the run, with the screen mode and the text cursor
//   audio T SAMPLE COUNT            the audio device asks for COUNT samples from sample SAMPLE on
//   audio-open T SAMPLE             the audio device has opened (again) or come back from a rest, its
//                                   output going on at SAMPLE
//   audio-wanted T                  an item is queued while the device rests, is closed or is closing
//   item TICK FREQUENCY TICKS       a sound-queue item starts at queue tick TICK

#include <cstddef>
#include <cstdint>

#include "backends/sdl/window_probe.h"
#include "machine/platform.h"

namespace askalot {
class Screen;
}  // namespace askalot

namespace askalot::trace {

// The clock of the trace.
Time traceClock();

void runStarts();
// The times are on the trace's clock.
void waitEnded(Time deadline, Time entered, Time returned, bool gotInput);
void checkpoint(const Checkpoint& checkpoint, const Screen& screen);

// The window's probe, writing its events into the trace.
class TraceProbe final : public WindowProbe {
public:
    void frameShown(Time took) override;
    void audioWanted() override;
    void audioOpened(uint64_t firstSample) override;
    void audioAsked(uint64_t firstSample, std::size_t samples) override;
    void itemStarted(uint64_t tick, SoundItem item) override;
};

}  // namespace askalot::trace
