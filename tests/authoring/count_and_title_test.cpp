/*
 * Checks the start of quiz authoring: the prompt for the count, the question for the title, and
 * how the confirmation wraps the title and its asterisks on an 80-column screen. Each test runs a
 * script of typed text headless and compares a checkpoint's snapshot with the expected rows. Line
 * checkpoints are counted from 0 in the order the program waits for input: the count, the title,
 * then the first question.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "support/headless_run.h"
#include "support/quiz_script.h"

namespace askalot::testing {
namespace {

constexpr const char* kCountPrompt = "How many questions would you like in this quiz? (1 - 10, default 10) ";
constexpr const char* kTitleQuestion = "What would you like the title of your quiz to be?";
// 41 characters with the opening asterisks, which leaves 39 columns of the row for the title.
constexpr const char* kConfirmation = "Okay. The title of your quiz will be ****";

TEST(CountAndTitle, CountPromptAtTheTopThenTitleQuestionOnAClearedScreen) {
    const HeadlessResult result = runScript("7\n");

    const ManifestEntry& count = entryOf(result, CheckpointEvent::Line, 0);
    EXPECT_EQ(count.mode, 12);
    EXPECT_EQ(count.row, 1);
    EXPECT_EQ(count.column, 70);  // typing follows the 69-character prompt directly
    expectScreen(snapshotOf(result, count), withCursor(count, {{1, placed(1, kCountPrompt)}}));

    const ManifestEntry& title = entryOf(result, CheckpointEvent::Line, 1);
    EXPECT_EQ(title.row, 2);
    EXPECT_EQ(title.column, 3);
    expectScreen(snapshotOf(result, title), withCursor(title, {{1, placed(1, kTitleQuestion)}, {2, placed(1, "? ")}}));
}

TEST(CountAndTitle, ATitleThatFillsItsRowShowsTheCursorWhereTheNextCharacterGoes) {
    // 78 letters after "? " fill all 80 columns. The script has no newline after them, so it ends
    // while the title is still being typed, and the ScriptEnd checkpoint shows that state.
    const std::string title = lettered(78);
    const HeadlessResult result = runScript("3\n" + title);

    const ManifestEntry& waiting = lastEntryOf(result, CheckpointEvent::ScriptEnd);
    EXPECT_EQ(waiting.row, 2);
    EXPECT_EQ(waiting.column, 81);  // pending after the full row
    expectScreen(snapshotOf(result, waiting),
                 {{1, placed(1, kTitleQuestion)}, {2, "? " + title}, {3, withCursor(std::string(80, ' '), 1)}});
}

struct TitleCase {
    const char* name;
    std::string typed;
    std::vector<std::string> confirmationRows;  // from row 3
    std::string echoed = typed;                 // the typed line as row 2 shows it, in code page 437

    // GoogleTest calls this to print a parameter, so a failure shows the case's name.
    friend void PrintTo(const TitleCase& c, std::ostream* os) { *os << c.name; }
};

class TitleConfirmation : public ::testing::TestWithParam<TitleCase> {};

TEST_P(TitleConfirmation, FramesTheTitleInAsterisksWithTheNewRowRule) {
    const TitleCase& c = GetParam();
    const HeadlessResult result = runScript("3\n" + c.typed + "\n");

    // The first question's prompt follows on the row after the confirmation.
    std::map<int, std::string> rows{{1, placed(1, kTitleQuestion)}, {2, placed(1, "? " + c.echoed)}};
    // After the loop, row is the first one below the confirmation: with confirmation rows 3 and 4,
    // the question stands on row 5 and the cursor waits on row 6.
    int row = 3;
    for (const std::string& text : c.confirmationRows) rows[row++] = placed(1, text);
    rows[row] = placed(1, "What would you like the first question to be?");
    rows[row + 1] = withCursor(placed(1, "? "), 3);

    const ManifestEntry& firstQuestion = entryOf(result, CheckpointEvent::Line, 2);
    EXPECT_EQ(firstQuestion.row, row + 1);
    const Snapshot& snapshot = snapshotOf(result, firstQuestion);
    for (const auto& [number, text] : rows) EXPECT_EQ(rowText(snapshot, number), text) << "row " << number;
}

const std::string k39 = lettered(39);
const std::string k40 = lettered(40);
const std::string k76 = lettered(76);
const std::string k77 = lettered(77);

// A piece that does not fit in the rest of its row starts on the next. After the 41 characters, 39
// letters end in column 80 and push the closing asterisks down, while 40 move down whole. On a row
// of its own, 76 letters and four asterisks make exactly 80; 77 leave room for three, so all four
// asterisks move together.
INSTANTIATE_TEST_SUITE_P(Titles, TitleConfirmation,
                         ::testing::Values(TitleCase{"Empty", "", {std::string(kConfirmation) + "****"}},
                                           TitleCase{"FillsTheRow", k39, {kConfirmation + k39, "****"}},
                                           TitleCase{"MovesToTheNextRow", k40, {kConfirmation, k40 + "****"}},
                                           TitleCase{"EndsInTheLastColumn", k76, {kConfirmation, k76 + "****"}},
                                           TitleCase{"LeavesTooLittleRoom", k77, {kConfirmation, k77, "****"}},
                                           TitleCase{"QuotedWithCommas",
                                                     "\"Tom, Dick, and Harry\"",
                                                     {std::string(kConfirmation) + "Tom, Dick, and Harry****"}},
                                           TitleCase{"BlanksAroundAreDropped",
                                                     "   Spaced out   ",
                                                     {std::string(kConfirmation) + "Spaced out****"}},
                                           TitleCase{"AccentedLetters",
                                                     "Caf\xC3\xA9 Men\xC3\xBC",
                                                     {std::string(kConfirmation) + "Caf\x82 Men\x81****"},
                                                     "Caf\x82 Men\x81"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CountAndTitle, LongestTitleIsShownWhole) {
    // With "? " the typed line is 257 characters: three full rows and 17 more. The title is longer
    // than a whole row, so it breaks after every 80 characters, and its last 15 letters share row
    // 10 with the asterisks.
    const std::string title = lettered(255);
    const HeadlessResult result = runScript("3\n" + title + "\n");

    // The typed line took rows 2 to 5; the confirmation follows from row 6, the title on rows of its own.
    const Snapshot& snapshot = snapshotOf(result, CheckpointEvent::Line, 2);
    EXPECT_EQ(rowText(snapshot, 6), placed(1, kConfirmation));
    EXPECT_EQ(rowText(snapshot, 7), title.substr(0, 80));
    EXPECT_EQ(rowText(snapshot, 8), title.substr(80, 80));
    EXPECT_EQ(rowText(snapshot, 9), title.substr(160, 80));
    EXPECT_EQ(rowText(snapshot, 10), placed(1, title.substr(240) + "****"));
    EXPECT_EQ(rowText(snapshot, 11), placed(1, "What would you like the first question to be?"));
}

}  // namespace
}  // namespace askalot::testing
