#pragma once
// The verdict on a selection, its tones, the pause and the key prompt; the correct one scores 10.

#include "records/records.h"

namespace askalot {

struct Services;

void showCorrectFeedback(Services& services, QuizAttempt& attempt);
void showWrongFeedback(Services& services);

}  // namespace askalot
