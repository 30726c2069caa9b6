#pragma once
// The whole program on the virtual machine of the headless runner, every checkpoint held against the
// promises of a run (support/run_invariants.h) as it comes, so that nothing is kept but what broke.

#include <string>
#include <vector>

#include "backends/virtual/scripted_press.h"
#include "machine/platform.h"
#include "support/run_invariants.h"

namespace askalot::testing {

struct CheckedRun {
    int status = 0;
    Time endTime{};                   // virtual time when the run ended
    std::vector<std::string> broken;  // the promises broken, in order
    std::vector<std::string> fields;  // every field that line input returned
    RunInvariants::Seen seen;
};

// Where a run begins: at the opening, or at the count prompt, on the 640 x 480 screen and with the tune
// settings (octave 1, length 15) that the opening leaves, which spares the 30 s of the opening.
enum class Start : bool { Opening, CountPrompt };

// Runs the program on `presses`. `report`, when given, hears each broken promise at once (the fuzzer
// stops there, with the program's state still at hand).
CheckedRun runChecked(std::vector<ScriptedPress> presses, Start start, const RunInvariants::Report& report = {});

}  // namespace askalot::testing
