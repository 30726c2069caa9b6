#include "authoring/question_entry.h"

#include "app/busy_pause.h"
#include "services/machine.h"

namespace askalot {

EntryOutcome enterQuestions(Machine& machine, QuizDefinition& quiz) { return EntryOutcome::finished; }

}  // namespace askalot
