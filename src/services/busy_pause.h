#pragma once
// The counted pause and the break check that the phases share.

#include <chrono>

#include "machine/platform.h"

namespace askalot {

struct Services;

enum class BreakChecks : bool { No = false, Yes = true };

// Stops the run (does not return) if Ctrl+Break has been pressed; otherwise returns at once.
void checkBreak(Services& services);

// A pause of `steps` counted steps, each paced to kBusyPauseStep.
void busyPause(Services& services, long steps, BreakChecks withBreakChecks = BreakChecks::No);

// Paces a counted loop: each step() waits for the next deadline, `interval` after the last one, sleeping
// only when a millisecond or more ahead, so short steps cost no processor time of their own. A loop starts
// behind by as much as the loop before it overran its last deadline (up to kPacingCatchUpLimit), so the
// opening's loops and the title flashes, run back to back, last as long as their steps add up to.
class Pacer {
public:
    Pacer(Services& services, Time interval);
    void step();
    // Waits out the last deadline, and leaves what it overran for the next loop to make up.
    void finish();

private:
    Services& services_;
    Time interval_;
    Time deadline_;
};

}  // namespace askalot
