#include "quiz/question_screens.h"

#include "app/busy_pause.h"
#include "services/machine.h"

namespace askalot {

void askQuestions(Machine& machine, const QuizDefinition& quiz, QuizAttempt& attempt) {}

}  // namespace askalot
