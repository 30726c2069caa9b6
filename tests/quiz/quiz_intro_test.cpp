/*
 * Follows the program from the last authored answer to the first question: the announcement, two
 * sleeps, then the title banner with the instructions, a pause and a key prompt. Each test scripts
 * a complete one-question session and finds its way through the recorded checkpoints in order,
 * usually by asking for the next entry of a kind after one already found. Screens are compared
 * through the snapshot that belongs to such an entry.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <string>
#include <vector>

#include "support/headless_run.h"
#include "support/quiz_script.h"

namespace askalot::testing {
namespace {

struct BannerCase {
    const char* name;
    std::string title;
    std::string row10;
    std::string row11;

    // gtest finds this through the argument's type and prints the case's name in place of its raw
    // contents.
    friend void PrintTo(const BannerCase& c, std::ostream* os) { *os << c.name; }
};

class QuizIntroBanner : public ::testing::TestWithParam<BannerCase> {};

TEST_P(QuizIntroBanner, TitleBannerFromColumn30AndTheInstructions) {
    const BannerCase& c = GetParam();
    const HeadlessResult result = runScript(authoringKeys("1", c.title, 1) + takingKeys({"2"}));
    EXPECT_EQ(result.status, 0);

    std::map<int, std::string> rows{
        {10, c.row10},
        {11, c.row11},
        {16, placed(20, "The quiz is multiple choice.")},
        {17, placed(20, "Only one of the listed")},
        {18, placed(20, "answers is correct.  Make your selection by ")},
        {19, placed(20, "typing 1, 2, or 3 and pressing <ENTER>.")},
    };
    // The key prompt comes only after the pause.
    const ManifestEntry& pause =
        entryOf(result, CheckpointEvent::Pause, indexesOf(result, CheckpointEvent::Pause).size() - 2);
    // The pause looked up is the last but one, because the verdict on the single question adds a
    // pause after that of the instructions.
    EXPECT_EQ(pause.value, 3000);
    expectScreen(snapshotOf(result, pause), rows);
    // The same rows are expected again with just the prompt added, so the pause must leave the
    // rest of the screen as it was.
    rows[23] = placed(25, "PRESS ANY KEY TO CONTINUE.");
    expectScreen(snapshotOf(result, nextEntryOf(result, CheckpointEvent::Key, pause)), rows);
}

const std::string kBlankRow(80, ' ');
const std::string k45 = lettered(45);
const std::string k46 = lettered(46);
const std::string k48 = lettered(48);
const std::string k49 = lettered(49);

// From column 30 to 80 there are 51 cells, and a piece that does not fit moves whole to the next
// row. With 45 characters, 3 + 45 + 3 = 51 just fits; with 46, two cells are left and the closing
// stars wrap; 48 fills the row with 3 + 48; 49 no longer fits behind the opening stars, so the
// title itself wraps.
INSTANTIATE_TEST_SUITE_P(
    Titles, QuizIntroBanner,
    ::testing::Values(BannerCase{"Empty", "", placed(30, "******"), kBlankRow},
                      BannerCase{"EndsInTheLastColumn", k45, placed(30, "***" + k45 + "***"), kBlankRow},
                      BannerCase{"ClosingStarsWrap", k46, placed(30, "***" + k46), placed(1, "***")},
                      BannerCase{"FillsTheRow", k48, placed(30, "***" + k48), placed(1, "***")},
                      BannerCase{"TitleWraps", k49, placed(30, "***"), placed(1, k49 + "***")}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(QuizIntro, AnnouncesTheQuizBelowTheDialogueAndHidesTheKeyLine) {
    // Ctrl+T in the title's line input shows the function-key line; the instructions screen has none.
    const HeadlessResult result = runScript("1\n<Ctrl+T>Keys\n" + typedLines(numberedQuestion(1)) + takingKeys({"2"}));
    EXPECT_EQ(result.status, 0);

    const ManifestEntry& first = nextEntryOf(result, CheckpointEvent::Sleep, entryOf(result, CheckpointEvent::Line, 0));
    const ManifestEntry& second = nextEntryOf(result, CheckpointEvent::Sleep, first);
    EXPECT_EQ(first.value, 1);
    EXPECT_EQ(second.value, 2);
    const Snapshot& announced = snapshotOf(result, second);
    // The announcement is located by counting back from the cursor row at the second sleep, since
    // it follows the dialogue and has no fixed row of its own.
    EXPECT_EQ(rowText(announced, second.row - 3), placed(1, "and the correct answer is 2."));
    EXPECT_EQ(rowText(announced, second.row - 2), placed(1, "Now, take the quiz!"));
    EXPECT_EQ(rowText(announced, second.row - 1), placed(1, "Compiling Quiz....."));
    // The function-key line must still be there at this point; otherwise the blank row checked
    // next would prove nothing.
    EXPECT_EQ(rowText(announced, 30).substr(0, 10), "1       2 ");

    EXPECT_EQ(rowText(snapshotOf(result, nextEntryOf(result, CheckpointEvent::Pause, second)), 30), kBlankRow);
}

TEST(QuizIntro, AKeyDuringTheWaitsEndsThemAndAnswersTheKeyPrompt) {
    const HeadlessResult result = runScript(authoringKeys("1", "Hurry", 1) + "<wait 200>k2\nkkk");
    EXPECT_EQ(result.status, 0);

    // Line checkpoints count from zero: the quiz count, the title, then five for the question, so
    // 6 is the last authored line.
    const ManifestEntry& lastAnswer = entryOf(result, CheckpointEvent::Line, 6);
    const ManifestEntry& first = nextEntryOf(result, CheckpointEvent::Sleep, lastAnswer);
    const ManifestEntry& second = nextEntryOf(result, CheckpointEvent::Sleep, first);
    const ManifestEntry& key = nextEntryOf(result, CheckpointEvent::Key, second);
    const ManifestEntry& question = nextEntryOf(result, CheckpointEvent::Line, key);
    EXPECT_EQ(first.time, lastAnswer.time);
    // Undisturbed, the first sleep would last one second.
    EXPECT_EQ(second.time - first.time, std::chrono::milliseconds(200));  // the key ended the first wait
    EXPECT_EQ(question.time, key.time);                                   // and answered the prompt at once
    EXPECT_EQ(rowText(snapshotOf(result, question), 10), placed(15, "Question #1"));
}

}  // namespace
}  // namespace askalot::testing
