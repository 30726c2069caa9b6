#include "authoring/count_and_title.h"

#include "app/busy_pause.h"
#include "services/machine.h"

namespace askalot {

void askCountAndTitle(Machine& machine, QuizDefinition& quiz) {}

}  // namespace askalot
