#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/headless_run.h"
#include "support/quiz_script.h"

namespace askalot::testing {
namespace {

struct ScreenCase {
    int k;
    int firstChoiceRow;
    int promptRow;
    int promptColumn;
    std::string prompt;
    std::string selection;  // typed; every correct answer is "2"
    bool correct;
};

// Where each question's lines stand, and a selection for each that the field rules do or do not
// reduce to the correct answer.
const std::vector<ScreenCase> kScreens{
    {1, 14, 18, 15, "Enter selection (1 2 3)", "2", true},
    {2, 14, 18, 15, "Enter selection (1 2 3 )", "\"2\"", true},
    {3, 14, 18, 15, "Enter selection (1 2 3)", "  2  ", true},
    {4, 15, 19, 15, "Enter selection (1 2 3 )", "02", false},
    {5, 15, 19, 15, "Enter selection (1 2 3 )", "2.0", false},
    {6, 14, 18, 15, "Enter selection (1 2 3 )", "", false},
    {7, 15, 19, 22, "Enter selection (1 2 3 )", "two", false},
    {8, 15, 19, 15, "Enter selection (1 2 3 )", "3", false},
    {9, 15, 19, 22, "Enter selection (1 2 3)", "2", true},
    {10, 14, 18, 15, "Enter selection (1 2 3 )", "RESTART", false},
};

// One run through all ten questions (an empty count means ten), shared by the tests below.
class QuestionScreens : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        std::vector<std::string> selections;
        for (const ScreenCase& screen : kScreens) selections.push_back(screen.selection);
        run_ = new HeadlessResult(runScript(authoringKeys("", "Colours", 10) + takingKeys(selections)));
    }
    static void TearDownTestSuite() {
        delete run_;
        run_ = nullptr;
    }
    static const HeadlessResult& run() { return *run_; }

    // The line checkpoints: count, title, five per question entered, then one per selection.
    static const ManifestEntry& selectionLine(int k) {
        return entryOf(run(), CheckpointEvent::Line, 2 + 50 + static_cast<std::size_t>(k - 1));
    }
    // The key checkpoints: the instructions' key, then one per verdict.
    static const ManifestEntry& verdictKey(int k) {
        return entryOf(run(), CheckpointEvent::Key, static_cast<std::size_t>(k));
    }

private:
    static inline HeadlessResult* run_ = nullptr;
};

TEST_F(QuestionScreens, EachQuestionStandsAtItsPlaceOnAClearedScreen) {
    EXPECT_EQ(run().status, 0);
    for (const ScreenCase& screen : kScreens) {
        SCOPED_TRACE("question " + std::to_string(screen.k));
        const ManifestEntry& line = selectionLine(screen.k);
        EXPECT_EQ(line.row, screen.promptRow);
        EXPECT_EQ(line.column, screen.promptColumn + static_cast<int>(screen.prompt.size()) + 2);
        expectScreen(snapshotOf(run(), line),
                     withCursor(line, {
                                          {10, placed(15, "Question #" + std::to_string(screen.k))},
                                          {12, placed(15, "Question " + std::to_string(screen.k) + "?")},
                                          {screen.firstChoiceRow, placed(22, "1)Red")},
                                          {screen.firstChoiceRow + 1, placed(22, "2)Green")},
                                          {screen.firstChoiceRow + 2, placed(22, "3)Blue")},
                                          {screen.promptRow, placed(screen.promptColumn, screen.prompt + "? ")},
                                      }));
    }
}

TEST_F(QuestionScreens, OnlyTheExactAnswerIsCorrect) {
    for (const ScreenCase& screen : kScreens) {
        SCOPED_TRACE("question " + std::to_string(screen.k) + ", selection [" + screen.selection + "]");
        expectScreen(
            snapshotOf(run(), verdictKey(screen.k)),
            {{15, placed(20, screen.correct ? "YOUR SELECTION WAS CORRECT!!!!!" : "Your selection was wrong.")},
             {20, placed(20, "Press any key to continue.")}});
    }
    // Four correct selections of ten.
    EXPECT_EQ(rowText(snapshotOf(run(), CheckpointEvent::Key, 11), 15),
              placed(20, "Your score is: 40 out of a possible:"));
}

TEST(QuestionScreen, LongTextsWrapAndTheChoicesArePrintedOverThem) {
    const std::string question = lettered(255, 'A');
    const std::string choice = lettered(58, 'a');
    const HeadlessResult result =
        runScript("1\nT\n" + typedLines({.text = question, .choice1 = choice, .choice2 = ""}) + takingKeys({"2"}));

    // 255 characters do not fit behind column 15: they start on row 13 and run into row 16. The
    // 58-character choice does not fit behind "1)" and wraps to row 15; choices 2 and 3 overwrite.
    std::string row14 = question.substr(80, 80);
    row14.replace(21, 2, "1)");
    std::string row15 = choice + question.substr(160 + 58, 22);
    row15.replace(21, 2, "2)");
    expectScreen(snapshotOf(result, CheckpointEvent::Line, 7),
                 withCursor(entryOf(result, CheckpointEvent::Line, 7),
                            {
                                {10, placed(15, "Question #1")},
                                {13, question.substr(0, 80)},
                                {14, row14},
                                {15, row15},
                                {16, placed(1, question.substr(240)).replace(21, 6, "3)Blue")},
                                {18, placed(15, "Enter selection (1 2 3)? ")},
                            }));
}

}  // namespace
}  // namespace askalot::testing
