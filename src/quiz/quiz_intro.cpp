#include "quiz/quiz_intro.h"

#include "app/busy_pause.h"
#include "services/machine.h"

namespace askalot {

void showQuizIntro(Machine& machine, const QuizDefinition& quiz) {}

}  // namespace askalot
