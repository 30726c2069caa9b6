#pragma once
// Question entry: each question with its three choices and correct answer, RESTART and BACK.

#include "records/records.h"

namespace askalot {

struct Services;

EntryOutcome enterQuestions(Services& services, QuizDefinition& quiz);

}  // namespace askalot
