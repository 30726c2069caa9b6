#include "quiz/answer_feedback.h"

#include "app/busy_pause.h"
#include "services/machine.h"

namespace askalot {

namespace {

// The closing steps that both verdicts share: the key prompt under the verdict and one key.
void waitForKeyUnderVerdict(Machine& machine) {
    checkBreak(machine);
    machine.text.locate(20, 20);
    machine.text.printLine("Press any key to continue.");

    checkBreak(machine);
    machine.readKey();

    checkBreak(machine);
}

}  // namespace

void showCorrectFeedback(Machine& machine, QuizAttempt& attempt) {
    // The verdict and its two rising tones are one step: no break check between them.
    checkBreak(machine);
    machine.text.locate(15, 20);
    machine.text.printLine("YOUR SELECTION WAS CORRECT!!!!!");
    machine.tunes.tone(455, 3);
    machine.tunes.tone(610, 3);

    checkBreak(machine);
    attempt.score += 10;

    checkBreak(machine);
    busyPause(machine, 2000);

    waitForKeyUnderVerdict(machine);
}

void showWrongFeedback(Machine& machine) {
    checkBreak(machine);
    machine.text.locate(15, 20);
    machine.text.printLine("Your selection was wrong.");
    machine.tunes.tone(40, 10);

    checkBreak(machine);
    busyPause(machine, 2000);

    waitForKeyUnderVerdict(machine);
}

}  // namespace askalot
