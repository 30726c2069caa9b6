#include "authoring/count_and_title.h"

#include "app/busy_pause.h"
#include "services/machine.h"

namespace askalot {

void askCountAndTitle(Machine& machine, QuizDefinition& quiz) {
    auto& text = machine.text;
    auto& reader = machine.lineReader;

    // Written at the cursor: after a restart it follows the last line of question entry.
    checkBreak(machine);
    const std::string count =
        reader.inputLine("How many questions would you like in this quiz? (1 - 10, default 10) ", false);

    checkBreak(machine);
    quiz.questionCount = count.empty() ? "10" : count;

    checkBreak(machine);
    text.clearScreen();

    checkBreak(machine);
    text.printLine("What would you like the title of your quiz to be?");

    checkBreak(machine);
    quiz.title = reader.inputLine("", true);

    // Three pieces, so a long title moves to a row of its own rather than splitting the frame.
    checkBreak(machine);
    text.printText("Okay. The title of your quiz will be ****");
    text.printText(quiz.title);
    text.printLine("****");

    checkBreak(machine);
}

}  // namespace askalot
