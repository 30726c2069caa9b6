#include "quiz/quiz_intro.h"

#include <array>
#include <string_view>

#include "app/busy_pause.h"
#include "services/machine.h"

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

void showQuizIntro(Machine& machine, const QuizDefinition& quiz) {
    auto& text = machine.text;

    // Below the last line of question entry, on the same screen.
    checkBreak(machine);
    text.printLine("Now, take the quiz!");

    checkBreak(machine);
    machine.sleepSeconds(1);

    // The message stands for no work: only the wait follows it.
    checkBreak(machine);
    text.printLine("Compiling Quiz.....");

    checkBreak(machine);
    machine.sleepSeconds(2);

    checkBreak(machine);
    text.clearScreen();
    text.hideKeyLine();

    // Not centred: the banner starts at column 30 whatever the title's length.
    checkBreak(machine);
    text.locate(10, 30);
    text.printText("***");
    text.printText(quiz.title);
    text.printLine("***");

    for (const PlacedLine& line : kInstructions) {
        checkBreak(machine);
        text.locate(line.row, line.column);
        text.printLine(line.text);
    }

    checkBreak(machine);
    busyPause(machine, 3000);

    checkBreak(machine);
    text.locate(23, 25);
    text.printLine("PRESS ANY KEY TO CONTINUE.");

    checkBreak(machine);
    machine.readKey();

    checkBreak(machine);
    text.clearScreen();
}

}  // namespace askalot
