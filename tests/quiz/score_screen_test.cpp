/*
 * Plays whole quizzes through the headless runner and checks the screen that closes them. Each
 * case gives the text typed as the question count; the test builds the keys that write the quiz
 * and then those that take it, runs them as one script, and reads the result from checkpoints:
 * line checkpoints show how many questions were really asked, and a later key checkpoint holds the
 * score screen.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/headless_run.h"
#include "support/quiz_script.h"

namespace askalot::testing {
namespace {

struct ScoreCase {
    const char* name;
    std::string count;
    int questions;            // entered and asked
    int correct;              // the first `correct` selections are right, the rest wrong
    std::string scoreLine;    // row 15, from column 20
    std::string possibleRow;  // row 16, whole

    // GoogleTest finds this by argument-dependent lookup and prints the case name in failure
    // messages.
    friend void PrintTo(const ScoreCase& c, std::ostream* os) { *os << c.name; }
};

class ScoreScreen : public ::testing::TestWithParam<ScoreCase> {};

// The count text decides how many questions are entered and asked, and which possible score is shown.
TEST_P(ScoreScreen, ShowsTheScoreOverTheLastVerdictAndThePossibleScoreOfTheCount) {
    const ScoreCase& c = GetParam();
    std::vector<std::string> selections;
    // Selection 2 is the right answer and 1 a wrong one: 3 questions with 2 correct gives 2, 2, 1.
    for (int k = 1; k <= c.questions; ++k) selections.push_back(k <= c.correct ? "2" : "1");
    const HeadlessResult result = runScript(authoringKeys(c.count, "Score", c.questions) + takingKeys(selections));
    EXPECT_EQ(result.status, 0);

    // Count, title, five lines per question entered, one per question asked: no more, no fewer.
    EXPECT_EQ(indexesOf(result, CheckpointEvent::Line).size(), static_cast<std::size_t>(2 + 6 * c.questions));
    const Snapshot& lastQuestion = lastOf(result, CheckpointEvent::Line);
    EXPECT_EQ(rowText(lastQuestion, 10), placed(15, "Question #" + std::to_string(c.questions)));

    // The index grows with the questions asked, not the count typed: 4 for three questions, but 11
    // for the text "0", which asks ten.
    const std::size_t scoreKey = 1 + static_cast<std::size_t>(c.questions);
    expectScreen(snapshotOf(result, CheckpointEvent::Key, scoreKey),
                 {{15, placed(20, c.scoreLine)}, {16, c.possibleRow}, {20, placed(20, "Press any key to continue.")}});
}

const std::string kBlankRow(80, ' ');

// A right answer earns 10, so 5 of 9 scores 50. Empty, "0", "abc" and "05" each ask ten questions,
// yet only the empty text shows a possible score.
INSTANTIATE_TEST_SUITE_P(
    Counts, ScoreScreen,
    ::testing::Values(ScoreCase{"One", "1", 1, 1, "Your score is: 10 out of a possible:", placed(38, "10.")},
                      ScoreCase{"Three", "3", 3, 2, "Your score is: 20 out of a possible:", placed(37, "30.")},
                      ScoreCase{"FourNoneRight", "4", 4, 0, "Your score is: 0 out of a possible:", placed(35, "40.")},
                      ScoreCase{"Six", "6", 6, 6, "Your score is: 60 out of a possible:", placed(40, "60.")},
                      ScoreCase{"Nine", "9", 9, 5, "Your score is: 50 out of a possible:", placed(37, "90.")},
                      ScoreCase{"EmptyMeansTen", "", 10, 10,
                                "Your score is: 100 out of a possible:", placed(17, "100.")},
                      ScoreCase{"Zero", "0", 10, 3, "Your score is: 30 out of a possible:", kBlankRow},
                      ScoreCase{"Letters", "abc", 10, 0, "Your score is: 0 out of a possible:", kBlankRow},
                      ScoreCase{"LeadingZero", "05", 10, 1, "Your score is: 10 out of a possible:", kBlankRow}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace askalot::testing
