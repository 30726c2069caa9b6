/*
 * Carries one quiz and one attempt through a run: authoring fills the quiz, the later screens are
 * handed it, and the attempt passes from the questions to the score.
 */
#include "app/driver.h"

#include "authoring/count_and_title.h"
#include "authoring/question_entry.h"
#include "closing/closing_screen.h"
#include "opening/colour_burst_opening.h"
#include "opening/logo_screen.h"
#include "opening/welcome_screens.h"
#include "quiz/question_screens.h"
#include "quiz/quiz_intro.h"
#include "quiz/score_screen.h"
#include "records/records.h"
#include "services/program_stop.h"
#include "services/services.h"

namespace askalot {

void runProgram(Services& services) { runProgramTellingQuiz(services, {}); }

void runProgramTellingQuiz(Services& services, const QuizWritten& quizWritten) {
    runColourBurstOpening(services);
    runLogoScreen(services);
    runWelcomeScreens(services);
    runFromCountPrompt(services, quizWritten);
}

void runFromCountPrompt(Services& services, const QuizWritten& quizWritten) {
    // Both live outside the loop, so after a restart the quiz still holds the earlier entries
    // until they are overwritten.
    QuizDefinition quiz;
    QuizAttempt attempt;

    // RESTART goes back to the count prompt with nothing shown or cleared in between.
    do {
        askCountAndTitle(services, quiz);
    } while (enterQuestions(services, quiz) == EntryOutcome::restartRequested);
    // Calling an empty std::function throws, and runProgram passes one, so it is tested first.
    if (quizWritten) quizWritten(quiz);

    showQuizIntro(services, quiz);
    askQuestions(services, quiz, attempt);
    showScore(services, quiz, attempt);
    runClosingScreen(services);
    endProgram(services);
}

}  // namespace askalot
