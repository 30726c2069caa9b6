#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "support/headless_run.h"
#include "support/quiz_script.h"

namespace askalot::testing {
namespace {

constexpr const char* kCountPrompt = "How many questions would you like in this quiz? (1 - 10, default 10) ";
constexpr const char* kAnswerQuestion = "Okay. And which answer is correct? (1, 2 or 3?)";
constexpr const char* kRefusal = "You must input a number no higher than 3 or lower than 1";

// The rows just above the cursor row of a checkpoint, the last of `expected` on the cursor row itself
// (with the editor's cursor at a line checkpoint).
void expectRowsEndingAtCursor(const HeadlessResult& result, const ManifestEntry& entry,
                              const std::vector<std::string>& expected) {
    const Snapshot& snapshot = snapshotOf(result, entry);
    int row = entry.row - static_cast<int>(expected.size()) + 1;
    for (const std::string& text : expected) {
        std::string shown = placed(1, text);
        if (entry.event == CheckpointEvent::Line && row == entry.row) shown = withCursor(shown, entry.column);
        EXPECT_EQ(rowText(snapshot, row), shown) << "row " << row << " at checkpoint " << entry.seq;
        ++row;
    }
}

// The line checkpoints of authoring: 0 the count, 1 the title, then five per question entered.
std::size_t questionTextLine(int k) { return 2 + 5 * static_cast<std::size_t>(k - 1); }

TEST(QuestionEntry, RestartGoesBackToTheCountBelowTheDialogueAndTheNewCountRules) {
    std::string keys = authoringKeys("8", "First", 6) + "RESTART\n" + authoringKeys("2", "Second", 2);
    keys += takingKeys({"2", "1"});
    const HeadlessResult result = runScript(keys);
    EXPECT_EQ(result.status, 0);

    // Nothing cleared: the count prompt is on the row after the RESTART line.
    const ManifestEntry& count = entryOf(result, CheckpointEvent::Line, questionTextLine(7) + 1);
    EXPECT_EQ(count.column, 70);
    expectRowsEndingAtCursor(result, count,
                             {"and the correct answer is 2.", "Now on to the next question.",
                              "What would you like the seventh question to be?", "? RESTART", kCountPrompt});

    // The screen is cleared only once the new count has been typed.
    const ManifestEntry& title = nextEntryOf(result, CheckpointEvent::Line, count);
    EXPECT_EQ(rowText(snapshotOf(result, title), 1), placed(1, "What would you like the title of your quiz to be?"));

    // Two questions entered and two asked, whatever slots 3 to 7 still hold.
    const std::size_t firstPass = 2 + 5 * 6 + 1;
    const std::size_t secondPass = 2 + 5 * 2;
    EXPECT_EQ(indexesOf(result, CheckpointEvent::Line).size(), firstPass + secondPass + 2);
    EXPECT_EQ(rowText(lastOf(result, CheckpointEvent::Line), 10), placed(15, "Question #2"));
}

TEST(QuestionEntry, BackStaysAtTheFirstQuestionAndReEntersThePreviousOne) {
    std::string keys = "5\nTitle\nBACK\nBACK\n" + typedLines(numberedQuestion(1));
    keys += typedLines({.text = "restart"}) + typedLines({.text = "Back"}) + typedLines(numberedQuestion(4));
    keys += "BACK\n" + typedLines({.text = "Replaced four?", .choice2 = "BACK", .answer = "3"});
    keys += typedLines(numberedQuestion(5)) + takingKeys({"2", "2", "2", "3", "2"});
    const HeadlessResult result = runScript(keys);
    EXPECT_EQ(result.status, 0);

    const std::string first = "What would you like the first question to be?";
    const std::string notBelowOne = "You're on the first question!";
    expectRowsEndingAtCursor(result, entryOf(result, CheckpointEvent::Line, 4),
                             {first, "? BACK", notBelowOne, first, "? BACK", notBelowOne, first, "? "});

    // Letter case counts: these are ordinary question texts.
    const std::size_t q1 = 4;
    expectRowsEndingAtCursor(result, entryOf(result, CheckpointEvent::Line, q1 + 10),
                             {"GREAT! The Question is: restart,", "and the correct answer is 2.",
                              "Now on to the next question.", "What would you like the third question to be?", "? "});

    // BACK at question 5 asks question 4 again at once, in full, then comes back to question 5.
    const std::size_t backAtFive = q1 + 20;
    expectRowsEndingAtCursor(result, entryOf(result, CheckpointEvent::Line, backAtFive + 1),
                             {"What would you like the fifth question to be?", "? BACK",
                              "What would you like the fourth question to be?", "? "});
    expectRowsEndingAtCursor(result, entryOf(result, CheckpointEvent::Line, backAtFive + 6),
                             {"GREAT! The Question is :Replaced four?,", "and the correct answer is 3.",
                              "Now on to the next question.", "What would you like the fifth question to be?", "? "});

    // The quiz shows question 4 as re-entered, with BACK as an ordinary choice.
    const ManifestEntry& fourthScreen = entryOf(result, CheckpointEvent::Line, backAtFive + 11 + 3);
    const Snapshot& fourth = snapshotOf(result, fourthScreen);
    EXPECT_EQ(rowText(fourth, 12), placed(15, "Replaced four?"));
    EXPECT_EQ(rowText(fourth, 16), placed(22, "2)BACK"));
    EXPECT_EQ(rowText(lastOf(result, CheckpointEvent::Key), 1),
              placed(1, "Thank you for using this program from Brindlecote!"));
    EXPECT_EQ(rowText(snapshotOf(result, CheckpointEvent::Key, 6), 15),
              placed(20, "Your score is: 50 out of a possible:"));
}

TEST(QuestionEntry, RefusesEveryCorrectAnswerButOneTwoOrThree) {
    const std::vector<std::string> refused{"0", "4", "02", "two", "", "2x", "BACK", "RESTART"};
    std::string keys = "1\nTitle\nQuestion 1?\nRed\nGreen\nBlue\n";
    for (const std::string& answer : refused) keys += answer + "\n";
    keys += "\"3\"\n";
    const HeadlessResult result = runScript(keys);

    for (std::size_t i = 0; i < refused.size(); ++i) {
        SCOPED_TRACE("refused " + refused[i]);
        expectRowsEndingAtCursor(result, entryOf(result, CheckpointEvent::Line, 7 + i),
                                 {"? " + refused[i], kRefusal, kAnswerQuestion, "? "});
    }

    // The quoted 3 is the digit alone; with a count of 1 no "Now on to the next question." follows.
    const ManifestEntry& intro = nextEntryOf(result, CheckpointEvent::Sleep, entryOf(result, CheckpointEvent::Line, 0));
    expectRowsEndingAtCursor(
        result, intro,
        {"? \"3\"", "GREAT! The Question is: Question 1?,", "and the correct answer is 3.", "Now, take the quiz!", ""});
}

struct LongQuestionCase {
    int k;
    std::size_t length;
    std::vector<std::string> confirmationRows;
};

TEST(QuestionEntry, LongQuestionTextsMoveFromBehindTheirPrefixToARowOfTheirOwn) {
    const std::string t56 = lettered(56, 'a');
    const std::string t57 = lettered(57, 'a');
    const std::string t255 = lettered(255, 'a');
    // 56 columns are left behind the 24-character prefixes and 57 behind question 9's; a text that ends
    // in the last column sends the comma to the next row.
    const std::map<int, std::string> nextPrompts{{1, "What would you like the second question to be?"},
                                                 {2, "What would you like the third question to be?"},
                                                 {4, "What would you like the fifth question to be?"},
                                                 {9, "What would you like the tenth question to be?"}};
    const std::vector<LongQuestionCase> cases{
        {1, 56, {"GREAT! The Question is: " + t56, ","}},
        {2, 57, {"GREAT! The Question is: ", t57 + ","}},
        {4, 57, {"GREAT! The Question is :", t57 + ","}},
        {9, 57, {"GREAT! The Question is:" + t57, ","}},
        {10,
         255,
         {"GREAT! The Question is :", t255.substr(0, 80), t255.substr(80, 80), t255.substr(160, 80),
          t255.substr(240) + ","}},
    };
    std::string keys = "10\nTitle\n";
    for (int k = 1; k <= 10; ++k) {
        TypedQuestion question = numberedQuestion(k);
        for (const LongQuestionCase& c : cases) {
            if (c.k == k) question.text = lettered(c.length, 'a');
        }
        keys += typedLines(question);
    }
    const HeadlessResult result = runScript(keys);

    for (const LongQuestionCase& c : cases) {
        SCOPED_TRACE("question " + std::to_string(c.k));
        std::vector<std::string> rows = c.confirmationRows;
        rows.push_back("and the correct answer is 2.");
        if (c.k < 10) {
            rows.insert(rows.end(), {"Now on to the next question.", nextPrompts.at(c.k), "? "});
            expectRowsEndingAtCursor(result, entryOf(result, CheckpointEvent::Line, questionTextLine(c.k + 1)), rows);
        } else {
            rows.insert(rows.end(), {"Now, take the quiz!", ""});
            expectRowsEndingAtCursor(
                result, nextEntryOf(result, CheckpointEvent::Sleep, entryOf(result, CheckpointEvent::Line, 0)), rows);
        }
    }
}

}  // namespace
}  // namespace askalot::testing
