#pragma once
// The two ends of a run. Neither returns: they unwind to main with ProgramEnd, status 0.

namespace askalot {

struct Services;

// "*Break*", "Hit any key to return to system", a key, and the end of the run.
[[noreturn]] void stopForBreak(Services& services);
// The normal end of the run: start-up mode, silence, exit status 0.
[[noreturn]] void endProgram(Services& services);

}  // namespace askalot
