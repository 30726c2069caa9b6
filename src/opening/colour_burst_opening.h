#pragma once
// The first screen of the run: blue colour bursts, a disc and the welcome banner.

namespace askalot {

struct Services;

void runColourBurstOpening(Services& services);

}  // namespace askalot
