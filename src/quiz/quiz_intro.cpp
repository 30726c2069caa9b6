#include "quiz/quiz_intro.h"

#include <array>
#include <string_view>

#include "services/busy_pause.h"
#include "services/services.h"

namespace askalot {

namespace {

// The third line keeps its two blanks after "correct." and its trailing blank.
constexpr std::array<PlacedLine, 4> kInstructions{{
    {16, 20, "The quiz is multiple choice."},
    {17, 20, "Only one of the listed"},
    {18, 20, "answers is correct.  Make your selection by "},
    {19, 20, "typing 1, 2, or 3 and pressing <ENTER>."},
}};

}  // namespace

void showQuizIntro(Services& services, const QuizDefinition& quiz) {
    auto& text = services.text;

    // Below the last line of question entry, on the same screen.
    checkBreak(services);
    text.printLine("Now, take the quiz!");

    checkBreak(services);
    services.keyboard.sleepSeconds(1);

    // The message stands for no work: only the wait follows it.
    checkBreak(services);
    text.printLine("Compiling Quiz.....");

    checkBreak(services);
    services.keyboard.sleepSeconds(2);

    checkBreak(services);
    text.clearScreen();
    text.hideKeyLine();

    // Not centred: the banner starts at column 30 whatever the title's length.
    checkBreak(services);
    text.locate(10, 30);
    text.printText("***");
    text.printText(quiz.title);
    text.printLine("***");

    for (const PlacedLine& line : kInstructions) {
        checkBreak(services);
        text.locate(line.row, line.column);
        text.printLine(line.text);
    }

    checkBreak(services);
    busyPause(services, 3000);

    checkBreak(services);
    text.locate(23, 25);
    text.printLine("PRESS ANY KEY TO CONTINUE.");

    checkBreak(services);
    services.keyboard.readKey();

    checkBreak(services);
    text.clearScreen();
}

}  // namespace askalot
