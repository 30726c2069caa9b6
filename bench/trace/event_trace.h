#pragma once
// The benchmark's trace: one line an event, each stamped with CLOCK_MONOTONIC_RAW in nanoseconds (the
// window's own clock, which the benchmark's driver reads too), written to the file that ASKALOT_TRACE_FILE
// names. Only the benchmark build of the window (askalot-bench) has it; without the variable nothing is
// written.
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
//   audio-open T SAMPLE             the audio device has opened (again), its output starting at SAMPLE
//   audio-wanted T                  an item is queued while the device is closed (or closing)
//   item TICK FREQUENCY TICKS       a sound-queue item starts at queue tick TICK

#include <cstddef>
#include <cstdint>

#include "machine/platform.h"

namespace askalot {
class Screen;
class SquareWave;
}  // namespace askalot

namespace askalot::trace {

// The clock of the trace.
Time traceClock();

void runStarts();
// The times are on the trace's clock.
void waitEnded(Time deadline, Time entered, Time returned, bool gotInput);
void checkpoint(const Checkpoint& checkpoint, const Screen& screen);
void frameShown(Time took);
void audioRequested(uint64_t firstSample, std::size_t samples);
void audioOpened(uint64_t firstSample);
void audioWanted();
// Traces every item that `wave` starts to play.
void listenForItems(SquareWave& wave);

}  // namespace askalot::trace
