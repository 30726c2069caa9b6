#pragma once
// The count of questions and the title of the quiz, with the title's confirmation.

#include "records/records.h"

namespace askalot {

struct Services;

void askCountAndTitle(Services& services, QuizDefinition& quiz);

}  // namespace askalot
