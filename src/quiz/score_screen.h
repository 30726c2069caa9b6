#pragma once
// The score reached and the score possible.

#include "app/records.h"

namespace askalot {

class Machine;

void showScore(Machine& machine, const QuizDefinition& quiz, const QuizAttempt& attempt);

}  // namespace askalot
