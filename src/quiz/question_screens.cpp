#include "quiz/question_screens.h"

#include <array>
#include <optional>
#include <string_view>

#include "quiz/answer_feedback.h"
#include "services/busy_pause.h"
#include "services/services.h"

namespace askalot {

namespace {

struct QuestionScreenLayout {
    std::string_view heading;
    int headingRow;
    int headingColumn;
    int questionRow;
    int questionColumn;
    int firstChoiceRow;  // choices 2 and 3 go on the next two rows
    int choiceColumn;
    int promptRow;
    int promptColumn;
    std::string_view prompt;
    // The count after which quiz taking ends with this question; question 10 always ends it.
    std::optional<std::string_view> stopCount;
};

// Some screens sit a row lower, two prompts start further right, and the prompts differ by a blank:
// each screen is kept exactly as it has always looked.
constexpr std::array<QuestionScreenLayout, kQuestionSlots> kQuestionScreens{{
    {"Question #1", 10, 15, 12, 15, 14, 22, 18, 15, "Enter selection (1 2 3)", "1"},
    {"Question #2", 10, 15, 12, 15, 14, 22, 18, 15, "Enter selection (1 2 3 )", "2"},
    {"Question #3", 10, 15, 12, 15, 14, 22, 18, 15, "Enter selection (1 2 3)", "3"},
    {"Question #4", 10, 15, 12, 15, 15, 22, 19, 15, "Enter selection (1 2 3 )", "4"},
    {"Question #5", 10, 15, 12, 15, 15, 22, 19, 15, "Enter selection (1 2 3 )", "5"},
    {"Question #6", 10, 15, 12, 15, 14, 22, 18, 15, "Enter selection (1 2 3 )", "6"},
    {"Question #7", 10, 15, 12, 15, 15, 22, 19, 22, "Enter selection (1 2 3 )", "7"},
    {"Question #8", 10, 15, 12, 15, 15, 22, 19, 15, "Enter selection (1 2 3 )", "8"},
    {"Question #9", 10, 15, 12, 15, 15, 22, 19, 22, "Enter selection (1 2 3)", "9"},
    {"Question #10", 10, 15, 12, 15, 14, 22, 18, 15, "Enter selection (1 2 3 )", std::nullopt},
}};

constexpr std::array<std::string_view, 3> kChoiceLabels{"1)", "2)", "3)"};

void askQuestion(Services& services, const QuizDefinition& quiz, QuizAttempt& attempt, int k) {
    auto& text = services.text;
    const QuestionScreenLayout& layout = kQuestionScreens[static_cast<std::size_t>(k - 1)];
    const QuizQuestion& question = quiz.question(k);
    std::string& selection = attempt.selections[static_cast<std::size_t>(k - 1)];

    // Question 1 starts on the screen that the instructions have just cleared.
    checkBreak(services);
    if (k >= 2) text.clearScreen();

    checkBreak(services);
    text.locate(layout.headingRow, layout.headingColumn);
    text.printLine(layout.heading);

    checkBreak(services);
    text.locate(layout.questionRow, layout.questionColumn);
    text.printLine(question.questionText);

    for (std::size_t choice = 0; choice < kChoiceLabels.size(); ++choice) {
        checkBreak(services);
        text.locate(layout.firstChoiceRow + static_cast<int>(choice), layout.choiceColumn);
        text.printText(kChoiceLabels[choice]);
        text.printLine(question.choices[choice]);
    }

    checkBreak(services);
    text.locate(layout.promptRow, layout.promptColumn);
    selection = services.lineReader.inputLine(layout.prompt, true);

    // The typed selection is not seen again.
    checkBreak(services);
    text.clearScreen();

    // Whole texts as typed: "02" or "2.0" is not the answer "2".
    checkBreak(services);
    if (selection == question.correctAnswer) {
        showCorrectFeedback(services, attempt);
    } else {
        showWrongFeedback(services);
    }
}

}  // namespace

void askQuestions(Services& services, const QuizDefinition& quiz, QuizAttempt& attempt) {
    for (int k = 1; k <= kQuestionSlots; ++k) {
        askQuestion(services, quiz, attempt, k);
        const QuestionScreenLayout& layout = kQuestionScreens[static_cast<std::size_t>(k - 1)];
        if (!layout.stopCount) return;
        checkBreak(services);
        if (quiz.questionCount == *layout.stopCount) return;
    }
}

}  // namespace askalot
