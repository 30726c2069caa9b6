// Ctrl+Break at the waits of authoring and quiz taking: a line input and a tone waiting for the one before
// it stop at once; a key read and a pause without break checks let the stop wait until they are over,
// and the next check after them stops the run, over the screen as it then is.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <ostream>
#include <string>

#include "services/pacing.h"
#include "support/quiz_script.h"

namespace askalot {
namespace {

using namespace std::chrono_literals;
using testing::lastEntryOf;
using testing::lastOf;
using testing::placed;
using testing::runScript;

const std::string kCountPrompt = "How many questions would you like in this quiz? (1 - 10, default 10) ";
// Count 1, the title Capitals, one question whose correct answer is 2; every key typed at its prompt.
const std::string kAuthoring = testing::authoringKeys("1", "Capitals", 1);

// How long the stop takes from the press to its key wait, when the press ends a sleep at once.
Time stopLength() {
    static const Time length = [] {
        const HeadlessResult run = runScript("<wait 20000><Ctrl+Break>x");
        return lastEntryOf(run, CheckpointEvent::Break).time - Time(20s);
    }();
    return length;
}

std::map<int, std::string> introScreen() {
    return {{10, placed(30, "***Capitals***")},
            {16, placed(20, "The quiz is multiple choice.")},
            {17, placed(20, "Only one of the listed")},
            {18, placed(20, "answers is correct.  Make your selection by ")},
            {19, placed(20, "typing 1, 2, or 3 and pressing <ENTER>.")}};
}

std::map<int, std::string> with(std::map<int, std::string> rows, const std::map<int, std::string>& more) {
    rows.insert(more.begin(), more.end());
    return rows;
}

struct BreakCase {
    const char* name;
    std::string script;
    // The stop begins this long after the last checkpoint of `from` (of `fromValue` steps, for a pause).
    CheckpointEvent from;
    long fromValue;
    Time after;
    std::map<int, std::string> screen;  // every row that is not blank when the stop waits for its key
};

// clang-format off
const BreakCase kCases[] = {
    {"LineInputStopsAtOnce", "1<Ctrl+Break>x", CheckpointEvent::Line, 0, 0s,
     {{1, placed(1, kCountPrompt + "1*Break*")}, {2, placed(1, "Hit any key to return to system")}}},
    // The press comes while the intro waits for its key; the key five seconds later is read, and the check
    // after it stops the run before the screen is cleared.
    {"KeyReadDefersTheStopUntilAfterTheKey", kAuthoring + "<Ctrl+Break><wait 5000>kx", CheckpointEvent::Key, 0, 5s,
     with(introScreen(), {{23, placed(25, "PRESS ANY KEY TO CONTINUE.")},
                          {24, placed(1, "*Break*")},
                          {25, placed(1, "Hit any key to return to system")}})},
    // The two sleeps of the intro take 2.967 s; the press lands 50 ms into its 0.15 s pause.
    {"PauseWithoutChecksDefersTheStopUntilItsEnd", kAuthoring + "<wait 3016><Ctrl+Break>x", CheckpointEvent::Pause, 3000,
     3000 * kBusyPauseStep,
     with(introScreen(), {{20, placed(1, "*Break*")}, {21, placed(1, "Hit any key to return to system")}})},
    // 50 ms into the 455 Hz tone, while the 610 Hz tone waits for it.
    {"ToneWaitingForTheOneBeforeStopsAtOnce", kAuthoring + "k2\n<wait 50><Ctrl+Break>x", CheckpointEvent::Line, 0, 50ms,
     {{15, placed(20, "YOUR SELECTION WAS CORRECT!!!!!")},
      {16, placed(1, "*Break*")},
      {17, placed(1, "Hit any key to return to system")}}},
    // The 40 Hz tone needs no wait; the press, 50 ms into it, falls in the pause that follows at once.
    {"PauseAfterTheWrongToneDefersTheStopUntilItsEnd", kAuthoring + "k3\n<wait 50><Ctrl+Break>x", CheckpointEvent::Pause,
     2000, 2000 * kBusyPauseStep,
     {{15, placed(20, "Your selection was wrong.")},
      {16, placed(1, "*Break*")},
      {17, placed(1, "Hit any key to return to system")}}},
};
// clang-format on

void PrintTo(const BreakCase& c, std::ostream* out) { *out << c.name; }

class BreakAtEveryWaitTest : public ::testing::TestWithParam<BreakCase> {};

TEST_P(BreakAtEveryWaitTest, StopsWhenTheWaitAllowsAndEndsTheRun) {
    const BreakCase& c = GetParam();
    const HeadlessResult run = runScript(c.script);

    EXPECT_EQ(run.status, 0);
    ASSERT_GE(run.manifest.size(), 2u);
    const ManifestEntry& stop = run.manifest[run.manifest.size() - 2];
    ASSERT_EQ(stop.event, CheckpointEvent::Break);
    EXPECT_EQ(run.manifest.back().event, CheckpointEvent::Exit);

    ManifestEntry from;
    for (const ManifestEntry& entry : run.manifest) {
        if (entry.seq < stop.seq && entry.event == c.from && (c.fromValue == 0 || entry.value == c.fromValue)) {
            from = entry;
        }
    }
    ASSERT_GT(from.seq, 0) << "no checkpoint to time the stop from";
    const Time late = stop.time - stopLength() - (from.time + c.after);
    // Within one queue tick, the step of the sound's waits.
    EXPECT_GE(late, Time::zero());
    EXPECT_LE(late, Time(2ms));

    testing::expectScreen(lastOf(run, CheckpointEvent::Break), c.screen);
}

INSTANTIATE_TEST_SUITE_P(Waits, BreakAtEveryWaitTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<BreakCase>& info) { return std::string(info.param.name); });

TEST(BreakAtEveryWait, ABreakDuringTheFirstToneKeepsTheSecondFromSounding) {
    const HeadlessResult run = runScript(kAuthoring + "k2\n<wait 50><Ctrl+Break>x");
    bool first = false;
    for (const SoundStart& start : run.sounds) {
        first = first || start.item.frequency == 455;
        EXPECT_NE(start.item.frequency, 610);
    }
    EXPECT_TRUE(first);
}

// The function-key line belongs to the program's screens: the start-up screen restored at the end is
// cleared, whichever key stops the line input.
TEST(BreakAtEveryWait, TheRestoredStartUpScreenIsClearedWithTheKeyLineOn) {
    for (const char* stop : {"<Ctrl+Break>", "<Ctrl+C>"}) {
        SCOPED_TRACE(stop);
        const HeadlessResult run = runScript(std::string("1<Ctrl+T>") + stop + "x");
        EXPECT_EQ(run.status, 0);
        EXPECT_EQ(lastEntryOf(run, CheckpointEvent::Break).mode, 12);
        EXPECT_EQ(testing::rowText(lastOf(run, CheckpointEvent::Break), 30).substr(0, 9), "1       2");  // the key line
        const ManifestEntry& exit = lastEntryOf(run, CheckpointEvent::Exit);
        EXPECT_EQ(exit.mode, 0);
        const Snapshot& screen = lastOf(run, CheckpointEvent::Exit);
        EXPECT_EQ(std::count(screen.pixels.begin(), screen.pixels.end(), 0), screen.width * screen.height);
    }
}

}  // namespace
}  // namespace askalot
