#pragma once
// The start of quiz taking: the two messages, the title banner, the instructions and a key.

#include "app/records.h"

namespace askalot {

class Machine;

void showQuizIntro(Machine& machine, const QuizDefinition& quiz);

}  // namespace askalot
