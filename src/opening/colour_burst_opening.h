#pragma once
// The first screen of the run: blue colour bursts, a disc and the welcome banner.

#include "app/records.h"

namespace askalot {

struct Services;

void runColourBurstOpening(Services& services);

}  // namespace askalot
