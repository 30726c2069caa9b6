#pragma once
// One screen per question, its selection judged by the feedback routines.

#include "app/records.h"

namespace askalot {

class Machine;

void askQuestions(Machine& machine, const QuizDefinition& quiz, QuizAttempt& attempt);

}  // namespace askalot
