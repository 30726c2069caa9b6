#include "quiz/answer_feedback.h"

#include "app/busy_pause.h"
#include "services/machine.h"

namespace askalot {

void showCorrectFeedback(Machine& machine, QuizAttempt& attempt) {}
void showWrongFeedback(Machine& machine) {}

}  // namespace askalot
