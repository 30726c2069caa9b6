/*
 * Plays the opening once with an empty script and checks its text screens and the welcome tune
 * from what that run recorded. The sleeps serve as landmarks: the n-th Sleep checkpoint gives both
 * a manifest entry (time, mode, cursor) and a snapshot of the screen at that moment. The
 * parameterised test compares three such snapshots with the expected frame and text, and the tune
 * test places the recorded sounds between two of the sleeps.
 */
#include "opening/welcome_screens.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "support/headless_run.h"
#include "support/pixels.h"

namespace askalot {
namespace {

using testing::indexesOf;
using testing::pixelsOf;
using testing::rowText;
using testing::runScript;

// The function-local static runs the opening on first use and keeps the result for the whole
// program, so the references handed out by the helpers below stay valid.
const HeadlessResult& run() {
    static const HeadlessResult result = runScript("");
    return result;
}

// The sleeps of the opening: 2 s banner, 2 s logo, then 1 s welcome, 5 s after its tune, 6 s notes.
const ManifestEntry& sleepEntry(int n) {
    // The manifest and the snapshots are parallel: one checkpoint index addresses both. at()
    // throws if the run had fewer sleeps than asked for.
    return run().manifest.at(indexesOf(run(), CheckpointEvent::Sleep).at(static_cast<std::size_t>(n)));
}
const Snapshot& sleepSnapshot(int n) {
    return run().snapshots.at(indexesOf(run(), CheckpointEvent::Sleep).at(static_cast<std::size_t>(n)));
}
// Positions among the sleeps counted from zero; 0 and 1 are the banner and the logo.
constexpr int kWelcome = 2;
constexpr int kAfterTune = 3;
constexpr int kNotes = 4;

// The frame is one pixel wide. Each corner is inserted by both loops but kept once by the set,
// giving 2 * 501 + 2 * 301 - 4 = 1600 pixels.
std::set<std::pair<int, int>> redFrame() {
    std::set<std::pair<int, int>> frame;
    for (int x = 70; x <= 570; ++x) frame.insert({{x, 90}, {x, 390}});
    for (int y = 90; y <= 390; ++y) frame.insert({{70, y}, {570, y}});
    return frame;
}

struct ScreenCase {
    const char* name;
    int sleep;
    int seconds;
    int cursorRow;
    std::vector<std::pair<int, std::string>> rows;  // the rows that carry text, from column 1
};

class WelcomeScreensTest : public ::testing::TestWithParam<ScreenCase> {};

TEST_P(WelcomeScreensTest, WhiteLinesInsideARedFrameOnBlack) {
    const ScreenCase& screen = GetParam();
    const ManifestEntry& entry = sleepEntry(screen.sleep);
    const Snapshot& snapshot = sleepSnapshot(screen.sleep);
    EXPECT_EQ(entry.value, screen.seconds);
    EXPECT_EQ(entry.mode, 12);
    EXPECT_EQ(entry.row, screen.cursorRow);
    EXPECT_EQ(entry.column, 1);

    EXPECT_EQ(pixelsOf(snapshot, 4), redFrame());
    const std::set<std::pair<int, int>> white = pixelsOf(snapshot, 15);
    // If red, white and black together account for every pixel, no fourth colour is on the screen.
    EXPECT_EQ(white.size() + pixelsOf(snapshot, 4).size() + pixelsOf(snapshot, 0).size(), snapshot.pixels.size());
    EXPECT_FALSE(white.empty());
    for (const auto& [x, y] : white) EXPECT_TRUE(x > 70 && x < 570 && y > 90 && y < 390) << x << "," << y;

    // Rows 7 to 24 and columns 10 to 71 are the cells inside the frame.
    for (int row = 7; row <= 24; ++row) {
        // A row that the case does not list stays blank here, so stray text inside the frame fails
        // too.
        std::string expected(80, ' ');
        for (const auto& [textRow, text] : screen.rows) {
            if (textRow == row) expected.replace(0, text.size(), text);
        }
        EXPECT_EQ(rowText(snapshot, row).substr(9, 62), expected.substr(9, 62)) << "row " << row;
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Screens, WelcomeScreensTest,
    ::testing::Values(
        ScreenCase{"Welcome", kWelcome, 1, 13, {{12, std::string(19, ' ') + "Welcome to the Brindlecote Askalot!"}}},
        ScreenCase{"WelcomeAfterItsTune", kAfterTune, 5, 13, {{12, std::string(19, ' ') + "Welcome to the Brindlecote Askalot!"}}},
        ScreenCase{"InputNotes", kNotes, 6, 19,
                   {{14, std::string(19, ' ') + "Note: If commas are included, either in the"},
                    {16, std::string(19, ' ') + "title of your quiz or one of the questions,"},
                    {18, std::string(16, ' ') + "you must put the entire phrase in quotation marks."}}}),
    [](const ::testing::TestParamInfo<ScreenCase>& info) { return std::string(info.param.name); });
// clang-format on

TEST(WelcomeTuneTest, PlaysAfterTheFirstSleepInOctaveOneWithFifteenthNotes) {
    const std::vector<int> tune{131, 147, 165, 175, 165, 147, 131, 175, 165, 147, 131, 147, 131};
    const std::vector<SoundStart>& sounds = run().sounds;
    // The scale runs and the jingle come first: 39 notes, each with its silence.
    const std::size_t first = 2 * 39;
    // Each note is two items, a tone and a silence, so the tune starts at item 78 and the run ends
    // after 78 + 26 = 104 items.
    ASSERT_EQ(sounds.size(), first + 2 * tune.size());
    // One second is 18 system-clock ticks, 576 queue ticks.
    EXPECT_GE(sounds[first].tick + 1, sleepEntry(kWelcome).tick + 576);
    for (std::size_t i = 0; i < tune.size(); ++i) {
        // Tone and silence last 69 + 9 = 78 queue ticks per note.
        EXPECT_EQ(sounds[first + 2 * i].item, (SoundItem{static_cast<uint16_t>(tune[i]), 69})) << "note " << i;
        EXPECT_EQ(sounds[first + 2 * i + 1].item, (SoundItem{0, 9})) << "note " << i;
    }
    // The five-second sleep starts as the last note does.
    EXPECT_LT(sleepEntry(kAfterTune).tick, sounds[first + 2 * tune.size() - 2].tick + 69);
}

}  // namespace
}  // namespace askalot
