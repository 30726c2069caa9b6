#include "quiz/score_screen.h"

#include <array>
#include <string>
#include <string_view>

#include "services/busy_pause.h"
#include "services/services.h"

namespace askalot {

namespace {

struct PossibleScoreLine {
    std::string_view countText;
    int blanks;  // before the number; they differ from line to line and are printed exactly so
    std::string_view possibleScore;
};

constexpr std::array<PossibleScoreLine, 10> kPossibleScoreLines{{
    {"1", 37, "10."},
    {"2", 36, "20."},
    {"3", 36, "30."},
    {"4", 34, "40."},
    {"5", 35, "50."},
    {"6", 39, "60."},
    {"7", 39, "70."},
    {"8", 37, "80."},
    {"9", 36, "90."},
    {"10", 16, "100."},
}};

}  // namespace

void showScore(Services& services, const QuizDefinition& quiz, const QuizAttempt& attempt) {
    auto& text = services.text;

    // Drawn over the last verdict without a clear: the score line is longer than either verdict.
    checkBreak(services);
    text.locate(15, 20);
    text.printText("Your score is:");
    text.printNumber(attempt.score);
    text.printLine("out of a possible:");

    // The count text picks the line; a count that matches none leaves row 16 empty.
    for (const PossibleScoreLine& line : kPossibleScoreLines) {
        checkBreak(services);
        if (quiz.questionCount == line.countText) {
            text.printLine(std::string(static_cast<std::size_t>(line.blanks), ' ') + std::string(line.possibleScore));
            break;
        }
    }

    checkBreak(services);
    text.locate(20, 20);
    text.printLine("Press any key to continue.");

    checkBreak(services);
    services.keyboard.readKey();

    checkBreak(services);
    text.clearScreen();

    checkBreak(services);
}

}  // namespace askalot
