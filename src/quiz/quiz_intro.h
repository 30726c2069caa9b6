#pragma once
// The start of quiz taking: the two messages, the title banner, the instructions and a key.

#include "records/records.h"

namespace askalot {

struct Services;

void showQuizIntro(Services& services, const QuizDefinition& quiz);

}  // namespace askalot
