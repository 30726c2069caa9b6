#include "services/busy_pause.h"

#include <algorithm>

#include "services/pacing.h"
#include "services/program_stop.h"
#include "services/services.h"

namespace askalot {

void checkBreak(Services& services) {
    services.keyboard.poll();
    if (services.keyboard.breakPending()) stopForBreak(services);
}

void busyPause(Services& services, long steps, BreakChecks withBreakChecks) {
    services.pump.checkpoint(CheckpointEvent::Pause, steps);
    Pacer pacer(services, kBusyPauseStep);
    // The counter is single precision, as the pause has always counted.
    for (float counter = 1; counter <= static_cast<float>(steps); counter += 1) {
        if (withBreakChecks == BreakChecks::Yes) checkBreak(services);
        pacer.step();
    }
    pacer.finish();
}

Pacer::Pacer(Services& services, Time interval)
    : services_(services),
      interval_(interval),
      deadline_(services.pump.now() - std::min(services.pacingOverrun, Time(kPacingCatchUpLimit))) {
    services.pacingOverrun = Time::zero();
}

void Pacer::step() {
    using namespace std::chrono_literals;
    deadline_ += interval_;
    // Sleeping for every 50 us step would cost more than the step; sleep once a millisecond has gathered.
    if (deadline_ - services_.pump.now() >= 1ms) finish();
}

void Pacer::finish() {
    while (services_.pump.now() < deadline_) services_.keyboard.waitUntil(deadline_);
    services_.pacingOverrun = services_.pump.now() - deadline_;
}

}  // namespace askalot
