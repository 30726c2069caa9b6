#pragma once
// The program's main routine: the phases of one run in order, with the loop back from question entry to
// the count question. It ends the run through endProgram, which does not return.

namespace askalot {

struct Services;

[[noreturn]] void runProgram(Services& services);

// The run from the count prompt on, as the opening and welcome screens leave the services: authoring, quiz
// taking, the score and the closing screen, then the end.
[[noreturn]] void runFromCountPrompt(Services& services);

}  // namespace askalot
