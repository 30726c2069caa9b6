#pragma once
// How long to ask SDL to wait for an event, in its whole milliseconds, so that a wait ends at its
// deadline: never before it, and not later than a millisecond after it.

#include "machine/platform.h"

namespace askalot {

// Rounded up, so no wait ends early; but the kernel lets a timed wait end late by a thousandth of its
// length (a millisecond a second, to gather wake-ups), so a long wait asks for a little less and leaves
// the rest to a second, short one.
int millisecondsToWait(Time span);

}  // namespace askalot
