// Ctrl+Break at any moment of the opening stops the run at the next check, with nothing after it.

#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "services/pacing.h"
#include "support/headless_run.h"

namespace askalot {
namespace {

using namespace std::chrono_literals;
using testing::lastEntryOf;
using testing::lastOf;
using testing::rowText;
using testing::runScript;

struct BreakMoment {
    const char* name;
    int pressedAtMs;
    int mode;
};

// How long the break stop takes from the press to its key wait, when the press ends a sleep at once.
Time stopLength() {
    static const Time length = [] {
        const HeadlessResult run = runScript("<wait 20000><Ctrl+Break>x");
        return lastEntryOf(run, CheckpointEvent::Break).time - Time(20s);
    }();
    return length;
}

class OpeningBreakTest : public ::testing::TestWithParam<BreakMoment> {};

TEST_P(OpeningBreakTest, StopsAtTheNextCheckAndEndsTheRun) {
    const BreakMoment& moment = GetParam();
    const HeadlessResult run = runScript("<wait " + std::to_string(moment.pressedAtMs) + "><Ctrl+Break>x");

    EXPECT_EQ(run.status, 0);
    ASSERT_GE(run.manifest.size(), 2u);
    const ManifestEntry& stop = run.manifest[run.manifest.size() - 2];
    ASSERT_EQ(stop.event, CheckpointEvent::Break);
    EXPECT_EQ(run.manifest.back().event, CheckpointEvent::Exit);
    EXPECT_TRUE(testing::indexesOf(run, CheckpointEvent::Line).empty());
    EXPECT_EQ(stop.mode, moment.mode);

    // No later than one ring repetition, the longest stretch of the opening without a check.
    const Time late = stop.time - std::chrono::milliseconds(moment.pressedAtMs) - stopLength();
    EXPECT_GE(late, Time::zero());
    EXPECT_LE(late, kRingLoopRepetition);

    const Snapshot& screen = lastOf(run, CheckpointEvent::Break);
    EXPECT_EQ(rowText(screen, stop.row - 1).substr(0, 7), "*Break*");
    EXPECT_EQ(rowText(screen, stop.row).substr(0, 31), "Hit any key to return to system");
}

INSTANTIATE_TEST_SUITE_P(
    Moments, OpeningBreakTest,
    ::testing::Values(BreakMoment{"DuringTheBursts", 1000, 13}, BreakMoment{"DuringTheBannerSleep", 3500, 13},
                      BreakMoment{"DuringTheTitleFlash", 5000, 13}, BreakMoment{"DuringTheJingle", 12000, 13},
                      BreakMoment{"BetweenTheSparkles", 14200, 13}, BreakMoment{"DuringTheWelcomeTune", 17500, 12},
                      BreakMoment{"DuringTheNotes", 26000, 12}),
    [](const ::testing::TestParamInfo<BreakMoment>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace askalot
