#pragma once
// One screen per question, its selection judged by the feedback routines.

#include "records/records.h"

namespace askalot {

struct Services;

void askQuestions(Services& services, const QuizDefinition& quiz, QuizAttempt& attempt);

}  // namespace askalot
