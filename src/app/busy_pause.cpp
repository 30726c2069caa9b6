#include "app/busy_pause.h"

#include <algorithm>

#include "app/pacing.h"
#include "services/machine.h"

namespace askalot {

void checkBreak(Machine& machine) {
    machine.keyboard.poll();
    if (machine.breakPending()) machine.stopForBreak();
}

void busyPause(Machine& machine, long steps, BreakChecks withBreakChecks) {
    machine.checkpoint(CheckpointEvent::Pause, steps);
    Pacer pacer(machine, kBusyPauseStep);
    // The counter is single precision, as the pause has always counted.
    for (float counter = 1; counter <= static_cast<float>(steps); counter += 1) {
        if (withBreakChecks == BreakChecks::Yes) checkBreak(machine);
        pacer.step();
    }
    pacer.finish();
}

Pacer::Pacer(Machine& machine, Time interval)
    : machine_(machine),
      interval_(interval),
      deadline_(machine.keyboard.now() - std::min(machine.pacingOverrun, Time(kPacingCatchUpLimit))) {
    machine.pacingOverrun = Time::zero();
}

void Pacer::step() {
    using namespace std::chrono_literals;
    deadline_ += interval_;
    // Sleeping for every 50 us step would cost more than the step; sleep once a millisecond has gathered.
    if (deadline_ - machine_.keyboard.now() >= 1ms) finish();
}

void Pacer::finish() {
    while (machine_.keyboard.now() < deadline_) machine_.keyboard.waitUntil(deadline_);
    machine_.pacingOverrun = machine_.keyboard.now() - deadline_;
}

}  // namespace askalot
