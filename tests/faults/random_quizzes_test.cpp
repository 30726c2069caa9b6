// A few hundred random quizzes, each written and taken through the headless runner's virtual machine and
// held against the promises of a whole run at every checkpoint (support/run_invariants.h). Seeded, so a
// failure names the quiz that shows it; in batches, so that the test runner spreads them over processors.

#include <gtest/gtest.h>

#include <random>

#include "runner/key_script.h"
#include "support/checked_run.h"
#include "support/random_quiz.h"

namespace askalot::testing {
namespace {

constexpr unsigned kBatches = 6;
constexpr unsigned kQuizzesPerBatch = 50;
// One quiz a batch starts at the opening, with its tunes, pauses and sleeps; the others at the count prompt.
constexpr unsigned kFromTheOpeningEvery = kQuizzesPerBatch;

class RandomQuizzes : public ::testing::TestWithParam<unsigned> {};

TEST_P(RandomQuizzes, KeepTheRecordsAndTheScreensIntact) {
    for (unsigned n = 1; n <= kQuizzesPerBatch; ++n) {
        const unsigned seed = GetParam() * kQuizzesPerBatch + n;
        std::mt19937 random(seed);
        const RandomQuiz quiz = randomQuiz(random);
        SCOPED_TRACE("seed " + std::to_string(seed) + ", keys:\n" + quiz.keys);
        KeyScript script = parseKeyScript(quiz.keys);
        ASSERT_FALSE(script.error) << describe(*script.error);
        const Start start = seed % kFromTheOpeningEvery == 0 ? Start::Opening : Start::CountPrompt;

        const CheckedRun run = runChecked(std::move(script.presses), start);
        EXPECT_EQ(run.status, 0);
        EXPECT_EQ(run.broken, std::vector<std::string>{});
        // What the line reader gave is what was typed, and the checks saw the whole quiz.
        EXPECT_EQ(run.fields, quiz.fields);
        EXPECT_EQ(run.seen.questionScreens, quiz.questionsAsked);
        EXPECT_EQ(run.seen.banners, 1);
        EXPECT_EQ(run.seen.scoreScreens, 1);
        if (HasFailure()) return;
    }
}

INSTANTIATE_TEST_SUITE_P(Batches, RandomQuizzes, ::testing::Range(0u, kBatches));

}  // namespace
}  // namespace askalot::testing
