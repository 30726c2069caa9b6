#pragma once
// Question entry: each question with its three choices and correct answer, RESTART and BACK.

#include "app/records.h"

namespace askalot {

class Machine;

EntryOutcome enterQuestions(Machine& machine, QuizDefinition& quiz);

}  // namespace askalot
