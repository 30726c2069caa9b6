// The run checks read what the screen shows: a recorded run of one question, replayed into them with the
// fields that were typed, keeps every promise; told of a field that differs from what the screen shows,
// they name the promise that the screen breaks.

#include "support/run_invariants.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/headless_run.h"

namespace askalot::testing {
namespace {

const std::vector<std::string> kTyped{"1", "Capitals", "What is the capital of France?", "Paris", "Rome", "Berlin",
                                      "1", "1"};

std::vector<std::string> brokenWhenTold(const std::vector<std::string>& fields) {
    const HeadlessResult result =
        runScript("1\nCapitals\nWhat is the capital of France?\nParis\nRome\nBerlin\n1\nk1\nkkk");
    std::vector<std::string> broken;
    RunInvariants invariants([&](const std::string& promise) { broken.push_back(promise); });
    std::size_t next = 0;
    for (std::size_t i = 0; i < result.manifest.size(); ++i) {
        const CheckpointEvent event = result.manifest[i].event;
        invariants.checkpoint(event, pictureOf(result.snapshots[i]));
        // Every line of this run is accepted before the next checkpoint.
        if (event == CheckpointEvent::Line) invariants.fieldAccepted(fields.at(next++));
    }
    invariants.ended(result.status);
    EXPECT_EQ(invariants.seen().questionScreens, 1);
    return broken;
}

TEST(RunInvariants, HoldForTheFieldsThatWereTyped) { EXPECT_EQ(brokenWhenTold(kTyped), std::vector<std::string>{}); }

TEST(RunInvariants, NameThePromiseThatTheScreenBreaks) {
    const std::string questionScreen = "question screen 1 shows the question and choices last entered";
    struct Case {
        std::size_t field;
        std::string told;
        std::string promise;
    };
    const std::vector<Case> cases{
        {2, "What is the capital of Italy?", questionScreen + " (row 12 differs)"},
        {4, "Madrid", questionScreen + " (row 15 differs)"},
        {1, "Capital", "the banner shows the title last entered (row 10 differs)"},
        {6, "2", "the score is 10 for each selection equal to its answer: 0"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> fields = kTyped;
        fields[c.field] = c.told;
        EXPECT_EQ(brokenWhenTold(fields), std::vector<std::string>{c.promise}) << "told " << c.told;
    }
}

}  // namespace
}  // namespace askalot::testing
