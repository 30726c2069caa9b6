#include "authoring/count_and_title.h"

#include "services/busy_pause.h"
#include "services/services.h"

namespace askalot {

void askCountAndTitle(Services& services, QuizDefinition& quiz) {
    auto& text = services.text;
    auto& reader = services.lineReader;

    // Written at the cursor: after a restart it follows the last line of question entry.
    checkBreak(services);
    const std::string count =
        reader.inputLine("How many questions would you like in this quiz? (1 - 10, default 10) ", false);

    checkBreak(services);
    quiz.questionCount = count.empty() ? "10" : count;

    checkBreak(services);
    text.clearScreen();

    checkBreak(services);
    text.printLine("What would you like the title of your quiz to be?");

    checkBreak(services);
    quiz.title = reader.inputLine("", true);

    // Three pieces, so a long title moves to a row of its own rather than splitting the frame.
    checkBreak(services);
    text.printText("Okay. The title of your quiz will be ****");
    text.printText(quiz.title);
    text.printLine("****");

    checkBreak(services);
}

}  // namespace askalot
