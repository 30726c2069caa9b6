#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "support/headless_run.h"
#include "support/quiz_script.h"

namespace askalot::testing {
namespace {

// The closing tune in octave 1 at length 15: each note 69 ticks on and 9 off, the rest P11 108 ticks.
std::vector<SoundItem> closingTune() {
    std::vector<SoundItem> items;
    const auto notes = [&items](std::string_view letters) {
        for (const char letter : letters) {
            const uint16_t frequency = letter == 'C' ? 131 : letter == 'D' ? 147 : letter == 'E' ? 165 : 175;
            items.push_back({frequency, 69});
            items.push_back({0, 9});
        }
    };
    notes("FEDCFEDCFEDCEEE");
    items.push_back({0, 108});
    notes("EDEDEFEDEFEDEFF");
    return items;
}

TEST(ClosingScreen, ThanksPlaysTheTuneThenAsksForTheLastKey) {
    const HeadlessResult result = runScript(authoringKeys("1", "Bye", 1) + takingKeys({"2"}));
    EXPECT_EQ(result.status, 0);

    const std::string thanks = placed(1, "Thank you for using this program from Brindlecote!");
    const std::string stays = placed(1, "(This screen will stay on for 5 seconds.)");
    const ManifestEntry& wait = lastEntryOf(result, CheckpointEvent::Sleep);
    EXPECT_EQ(wait.value, 3);
    expectScreen(snapshotOf(result, wait), {{1, thanks}, {2, stays}});

    const ManifestEntry& key = lastEntryOf(result, CheckpointEvent::Key);
    EXPECT_EQ(key.row, 4);
    EXPECT_EQ(key.column, 1);
    expectScreen(snapshotOf(result, key), {{1, thanks}, {2, stays}, {3, placed(1, "Press any ket to exit.")}});
    EXPECT_EQ(result.manifest.back().event, CheckpointEvent::Exit);

    // The tune is the last sound of the run, its items back to back; the last F sounds into the wait.
    const std::vector<SoundItem> tune = closingTune();
    ASSERT_GE(result.sounds.size(), tune.size());
    const std::size_t first = result.sounds.size() - tune.size();
    for (std::size_t i = 0; i < tune.size(); ++i) {
        const SoundStart& sound = result.sounds[first + i];
        EXPECT_EQ(sound.item, tune[i]) << "item " << i;
        if (i > 0) {
            EXPECT_EQ(sound.tick, result.sounds[first + i - 1].tick + tune[i - 1].ticks) << "item " << i;
        }
    }
    const SoundStart& lastNote = result.sounds[result.sounds.size() - 2];
    EXPECT_LE(wait.tick, lastNote.tick);
    EXPECT_LT(lastNote.tick, wait.tick + 69);
}

struct EarlyKeyCase {
    const char* name;
    int waitMilliseconds;  // after the score screen's key
    bool duringTheTune;

    friend void PrintTo(const EarlyKeyCase& c, std::ostream* os) { *os << c.name; }
};

class ClosingScreenEarlyKey : public ::testing::TestWithParam<EarlyKeyCase> {};

// A key during the tune waits for the prompt after the full three seconds; a key during those
// seconds ends them at once. Either way it answers the prompt and the run ends.
TEST_P(ClosingScreenEarlyKey, TypeAheadAnswersThePromptAtOnce) {
    const EarlyKeyCase& c = GetParam();
    const HeadlessResult result =
        runScript(authoringKeys("1", "Bye", 1) + "k2\nkk<wait " + std::to_string(c.waitMilliseconds) + ">k");
    EXPECT_EQ(result.status, 0);

    const std::vector<std::size_t> keys = indexesOf(result, CheckpointEvent::Key);
    ASSERT_GE(keys.size(), 2u);
    const ManifestEntry& scoreKey = result.manifest[keys[keys.size() - 2]];
    const ManifestEntry& wait = lastEntryOf(result, CheckpointEvent::Sleep);
    const ManifestEntry& lastKey = result.manifest[keys.back()];
    const auto pressed = scoreKey.time + std::chrono::milliseconds(c.waitMilliseconds);
    if (c.duringTheTune) {
        EXPECT_LT(pressed, wait.time);
        // The full three seconds: 55 ticks of the system clock, 65536 timer periods each.
        const double waited = std::chrono::duration<double>(lastKey.time - wait.time).count();
        EXPECT_NEAR(waited, 55 * 65536 / 1193182.0, 1e-6);
    } else {
        EXPECT_GT(pressed, wait.time);
        EXPECT_EQ(lastKey.time, pressed);
    }
    EXPECT_EQ(result.manifest.back().time, lastKey.time);
}

INSTANTIATE_TEST_SUITE_P(Keys, ClosingScreenEarlyKey,
                         ::testing::Values(EarlyKeyCase{"DuringTheTune", 1000, true},
                                           EarlyKeyCase{"DuringTheWait", 5500, false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace askalot::testing
