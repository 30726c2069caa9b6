// A flood of key presses: the key queue keeps the first 15 in order and drops the rest with a beep, and
// the beeps never push into the tunes: no note is lost or held up, however many keys are dropped.

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "machine/ticks.h"
#include "support/quiz_script.h"

namespace askalot {

void PrintTo(const SoundStart& start, std::ostream* out) {
    *out << "{tick " << start.tick << ": " << start.item.frequency << " Hz, " << start.item.ticks << " ticks}";
}

namespace {

using testing::rowText;
using testing::runScript;

const std::string kCountPrompt = "How many questions would you like in this quiz? (1 - 10, default 10) ";
const std::string kDigits = "0123456789";

// `count` presses of the digits in turn, the first `start` ms after the previous press, then one every
// `apart` ms.
std::string flood(int count, int start, int apart) {
    std::string keys = "<wait " + std::to_string(start) + ">0";
    for (int i = 1; i < count; ++i) keys += "<wait " + std::to_string(apart) + ">" + kDigits[i % 10];
    return keys;
}

TEST(KeyFlood, TenThousandPressesAtOnceKeepTheFirstFifteenInOrderWithOneBeep) {
    // In the notes screen's sleep, when nothing sounds: the first press ends the sleep, the rest find the
    // queue full, and the count prompt gets the first fifteen. Shift, which the line editor ignores, gives
    // the beep a second to sound.
    const HeadlessResult run = runScript(flood(10000, 25000, 0) + "<wait 1000><Shift>");

    ASSERT_EQ(run.status, 3) << "the count prompt waits for more";
    const Snapshot& prompt = testing::lastOf(run, CheckpointEvent::ScriptEnd);
    EXPECT_EQ(rowText(prompt, 1), kCountPrompt + "01234567890");
    EXPECT_EQ(rowText(prompt, 2).substr(0, 4), "1234");
    EXPECT_EQ(rowText(prompt, 2).substr(5), std::string(75, ' ')) << "nothing typed after the cursor";
    // The opening's last sound ended long before the flood.
    const auto floodTick = static_cast<uint64_t>(floorTo<QueueTicks>(std::chrono::seconds(25)).count());
    int beeps = 0;
    for (const SoundStart& start : run.sounds) beeps += start.tick >= floodTick ? 1 : 0;
    EXPECT_EQ(beeps, 1);
}

struct TuneFlood {
    const char* name;
    std::string keysBefore;  // up to the tune
    std::string flood;       // while it plays
    std::string keysAfter;   // in the run without the flood, what the flood's first key answers
};

void PrintTo(const TuneFlood& c, std::ostream* out) { *out << c.name; }

const std::string kQuizToClosing = testing::authoringKeys("1", "Capitals", 1) + "k2\nkk";

const TuneFlood kTuneFloods[] = {
    {"AllAtOnceDuringTheScaleRuns", "", flood(10000, 8000, 0), ""},
    // The closing tune fills the queue and waits for room; presses every 10 ms until just before it
    // returns, so no press ends the sleep after it.
    {"SpreadOverTheClosingTune", kQuizToClosing, flood(380, 100, 10), "k"},
};

class KeyFloodDuringATune : public ::testing::TestWithParam<TuneFlood> {};

TEST_P(KeyFloodDuringATune, SoundsExactlyAsWithoutIt) {
    const TuneFlood& c = GetParam();
    const HeadlessResult quiet = runScript(c.keysBefore + c.keysAfter);
    const HeadlessResult flooded = runScript(c.keysBefore + c.flood);

    EXPECT_EQ(flooded.status, quiet.status);
    EXPECT_EQ(flooded.sounds, quiet.sounds);
}

INSTANTIATE_TEST_SUITE_P(Tunes, KeyFloodDuringATune, ::testing::ValuesIn(kTuneFloods),
                         [](const ::testing::TestParamInfo<TuneFlood>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace askalot
