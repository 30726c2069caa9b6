#include "quiz/answer_feedback.h"

#include "services/busy_pause.h"
#include "services/services.h"

namespace askalot {

namespace {

// The closing steps that both verdicts share: the key prompt under the verdict and one key.
void waitForKeyUnderVerdict(Services& services) {
    checkBreak(services);
    services.text.locate(20, 20);
    services.text.printLine("Press any key to continue.");

    checkBreak(services);
    services.keyboard.readKey();

    checkBreak(services);
}

}  // namespace

void showCorrectFeedback(Services& services, QuizAttempt& attempt) {
    // The verdict and its two rising tones are one step: no break check between them.
    checkBreak(services);
    services.text.locate(15, 20);
    services.text.printLine("YOUR SELECTION WAS CORRECT!!!!!");
    services.tunes.tone(455, 3);
    services.tunes.tone(610, 3);

    checkBreak(services);
    attempt.score += 10;

    checkBreak(services);
    busyPause(services, 2000);

    waitForKeyUnderVerdict(services);
}

void showWrongFeedback(Services& services) {
    checkBreak(services);
    services.text.locate(15, 20);
    services.text.printLine("Your selection was wrong.");
    services.tunes.tone(40, 10);

    checkBreak(services);
    busyPause(services, 2000);

    waitForKeyUnderVerdict(services);
}

}  // namespace askalot
