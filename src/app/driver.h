#pragma once
// The program's main routine: the phases of one run in order, with the loop back from question entry to
// the count question. It ends the run through endProgram, which does not return.

namespace askalot {

struct Services;

[[noreturn]] void runProgram(Services& services);

}  // namespace askalot
