#include "quiz/score_screen.h"

#include "app/busy_pause.h"
#include "services/machine.h"

namespace askalot {

void showScore(Machine& machine, const QuizDefinition& quiz, const QuizAttempt& attempt) {}

}  // namespace askalot
