/*
 * Fills the quiz one question at a time: enterQuestion holds the dialogue for one slot and returns
 * a NextStep, which enterQuestions turns into a move of the question number or the end of entry.
 * Answers are written straight into the quiz, so they stay there when a question is left by BACK
 * or RESTART. The count is compared as text throughout and never turned into a number.
 */
#include "authoring/question_entry.h"

#include <array>
#include <optional>
#include <string_view>

#include "services/busy_pause.h"
#include "services/services.h"

namespace askalot {

namespace {

struct QuestionEntryRow {
    std::string_view prompt;
    std::string_view confirmationPrefix;
    // The count after which authoring ends with this question; question 10 always ends it.
    std::optional<std::string_view> stopCount;
};

// The prefixes differ around the colon from question to question; they are shown exactly so.
constexpr std::array<QuestionEntryRow, kQuestionSlots> kQuestionEntryRows{{
    {"What would you like the first question to be?", "GREAT! The Question is: ", "1"},
    {"What would you like the second question to be?", "GREAT! The Question is: ", "2"},
    {"What would you like the third question to be?", "GREAT! The Question is: ", "3"},
    {"What would you like the fourth question to be?", "GREAT! The Question is :", "4"},
    {"What would you like the fifth question to be?", "GREAT! The Question is :", "5"},
    {"What would you like the sixth question to be?", "GREAT! The Question is :", "6"},
    {"What would you like the seventh question to be?", "GREAT! The Question is :", "7"},
    {"What would you like the eighth question to be?", "GREAT! The Question is :", "8"},
    {"What would you like the ninth question to be?", "GREAT! The Question is:", "9"},
    {"What would you like the tenth question to be?", "GREAT! The Question is :", std::nullopt},
}};

constexpr std::array<std::string_view, 3> kChoicePrompts{
    "Okay, and what would you like the first choice of 3 to to be?",
    "And second?",
    "And finally, third.",
};

constexpr std::array<std::string_view, 3> kChoiceNumbers{"1", "2", "3"};

enum class NextStep { nextQuestion, previousQuestion, sameQuestion, finished, restart };

// The whole text must match, so "01", "1 " and an empty answer are all refused.
bool isChoiceNumber(const std::string& answer) {
    for (const std::string_view number : kChoiceNumbers) {
        if (answer == number) return true;
    }
    return false;
}

std::string readLine(Services& services) { return services.lineReader.inputLine("", true); }

NextStep enterQuestion(Services& services, QuizDefinition& quiz, int k) {
    auto& text = services.text;
    // Questions count from 1 and rows from 0: question 1 uses row 0, question 10 row 9. A number
    // outside 1 to 10 would index past the table.
    const QuestionEntryRow& row = kQuestionEntryRows[static_cast<std::size_t>(k - 1)];
    QuizQuestion& question = quiz.question(k);

    checkBreak(services);
    text.printLine(row.prompt);

    // Stored before the word tests, so the slot may hold RESTART or BACK until it is entered again.
    checkBreak(services);
    question.questionText = readLine(services);

    checkBreak(services);
    // The words are tested only on the question's text. RESTART or BACK given as a choice is
    // stored as that choice, and given as the correct answer it is refused like any other wrong
    // number.
    if (question.questionText == "RESTART") return NextStep::restart;

    checkBreak(services);
    if (question.questionText == "BACK") {
        // Going back from question 3 leads to question 2, which is then asked in full again,
        // choices and answer included.
        if (k > 1) return NextStep::previousQuestion;
        text.printLine("You're on the first question!");
        return NextStep::sameQuestion;
    }

    // Choices are stored as read, with no test, so an empty or repeated one is accepted.
    for (std::size_t choice = 0; choice < kChoicePrompts.size(); ++choice) {
        checkBreak(services);
        text.printLine(kChoicePrompts[choice]);
        question.choices[choice] = readLine(services);
    }

    // Only the correct-answer question is asked again, as often as needed.
    for (;;) {
        checkBreak(services);
        text.printLine("Okay. And which answer is correct? (1, 2 or 3?)");
        // Each try overwrites the last, so once the loop ends the field holds "1", "2" or "3".
        question.correctAnswer = readLine(services);

        checkBreak(services);
        if (isChoiceNumber(question.correctAnswer)) break;
        text.printLine("You must input a number no higher than 3 or lower than 1");
    }

    checkBreak(services);
    text.printText(row.confirmationPrefix);
    text.printText(question.questionText);
    text.printLine(",");
    text.printText("and the correct answer is ");
    text.printText(question.correctAnswer);
    text.printLine(".");

    checkBreak(services);
    // With a count of "3", questions 1 and 2 find no match and go on, and question 3 finishes. A
    // count such as "12" or "03" matches no row, so entry runs on to question 10. The missing stop
    // count is tested first because an empty optional must not be dereferenced.
    if (!row.stopCount || quiz.questionCount == *row.stopCount) return NextStep::finished;
    text.printLine("Now on to the next question.");
    return NextStep::nextQuestion;
}

}  // namespace

EntryOutcome enterQuestions(Services& services, QuizDefinition& quiz) {
    // The number stays within 1 to 10: question 1 never returns previousQuestion, and question 10
    // never returns nextQuestion.
    int k = 1;
    for (;;) {
        switch (enterQuestion(services, quiz, k)) {
            case NextStep::nextQuestion: ++k; break;
            case NextStep::previousQuestion: --k; break;
            case NextStep::sameQuestion: break;
            case NextStep::finished: return EntryOutcome::finished;
            case NextStep::restart: return EntryOutcome::restartRequested;
        }
    }
}

}  // namespace askalot
