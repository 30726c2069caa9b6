#pragma once
// The verdict on a selection, its tones, the pause and the key prompt; the correct one scores 10.

#include "app/records.h"

namespace askalot {

class Machine;

void showCorrectFeedback(Machine& machine, QuizAttempt& attempt);
void showWrongFeedback(Machine& machine);

}  // namespace askalot
