#pragma once
// The count of questions and the title of the quiz, with the title's confirmation.

#include "app/records.h"

namespace askalot {

class Machine;

void askCountAndTitle(Machine& machine, QuizDefinition& quiz);

}  // namespace askalot
