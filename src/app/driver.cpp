#include "app/driver.h"

#include "app/records.h"
#include "authoring/count_and_title.h"
#include "authoring/question_entry.h"
#include "closing/closing_screen.h"
#include "opening/colour_burst_opening.h"
#include "opening/logo_screen.h"
#include "opening/welcome_screens.h"
#include "quiz/question_screens.h"
#include "quiz/quiz_intro.h"
#include "quiz/score_screen.h"
#include "services/machine.h"

namespace askalot {

void runProgram(Machine& machine) {
    QuizDefinition quiz;
    QuizAttempt attempt;

    runColourBurstOpening(machine);
    runLogoScreen(machine);
    runWelcomeScreens(machine);

    // RESTART goes back to the count prompt with nothing shown or cleared in between.
    do {
        askCountAndTitle(machine, quiz);
    } while (enterQuestions(machine, quiz) == EntryOutcome::restartRequested);

    showQuizIntro(machine, quiz);
    askQuestions(machine, quiz, attempt);
    showScore(machine, quiz, attempt);
    runClosingScreen(machine);
    machine.endProgram();
}

}  // namespace askalot
