#pragma once
// The score reached and the score possible.

#include "records/records.h"

namespace askalot {

struct Services;

void showScore(Services& services, const QuizDefinition& quiz, const QuizAttempt& attempt);

}  // namespace askalot
