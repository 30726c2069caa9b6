#pragma once
// The browser's waits for the program's blocking calls, by ASYNCIFY: the program's stack is put aside
// while the page runs its events, and taken up again when the wait ends.

#include "machine/platform.h"

namespace askalot {

// Sleeps until the time `until` (on the page's performance clock, as WebPlatform::now counts it from
// `origin`), or until wakeFromSleep() is called; kForever sets no timer at all. Browsers make nested
// timeouts wait 4 ms or more, so the last few milliseconds go by in message-channel turns instead, which
// keeps short sleeps to their length.
void sleepUntil(Time until, double originMilliseconds);

// Ends the sleep in progress, if any (a key arrived, the sound changed).
void wakeFromSleep();

// Gives the page a turn to show the picture and deliver its events, at once, without a timer.
void yieldToPage();

}  // namespace askalot
