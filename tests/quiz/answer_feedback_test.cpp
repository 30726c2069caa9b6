#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/headless_run.h"
#include "support/quiz_script.h"

namespace askalot::testing {
namespace {

constexpr double kSecond = 1e9;

double seconds(const ManifestEntry& entry) { return static_cast<double>(entry.time.count()) / kSecond; }

std::vector<SoundStart> soundsOf(const HeadlessResult& result, std::vector<int> frequencies) {
    std::vector<SoundStart> found;
    for (const SoundStart& sound : result.sounds) {
        for (const int frequency : frequencies) {
            if (sound.item.frequency == frequency) found.push_back(sound);
        }
    }
    return found;
}

TEST(AnswerFeedback, VerdictsSoundTheirTonesAndShowTheKeyPromptAfterThePause) {
    const HeadlessResult result = runScript(authoringKeys("2", "Tones", 2) + takingKeys({"2", "1"}));
    EXPECT_EQ(result.status, 0);

    // Two rising tones back to back for a correct selection, one long low tone for a wrong one.
    const std::vector<SoundStart> tones = soundsOf(result, {455, 610, 40});
    ASSERT_EQ(tones.size(), 3u);
    EXPECT_EQ(tones[0].item, (SoundItem{455, 99}));
    EXPECT_EQ(tones[1].item, (SoundItem{610, 99}));
    EXPECT_EQ(tones[1].tick, tones[0].tick + 99);
    EXPECT_EQ(tones[2].item, (SoundItem{40, 330}));

    // The verdict is shown during the pause, the key prompt only after it.
    const std::vector<std::size_t> pauses = indexesOf(result, CheckpointEvent::Pause);
    ASSERT_GE(pauses.size(), 2u);
    const ManifestEntry& correctPause = result.manifest[pauses[pauses.size() - 2]];
    const ManifestEntry& wrongPause = result.manifest[pauses.back()];
    EXPECT_EQ(correctPause.value, 2000);
    EXPECT_EQ(wrongPause.value, 2000);
    expectScreen(snapshotOf(result, correctPause), {{15, placed(20, "YOUR SELECTION WAS CORRECT!!!!!")}});
    expectScreen(snapshotOf(result, wrongPause), {{15, placed(20, "Your selection was wrong.")}});

    // The pause follows as soon as the last tone has started: the 455 Hz tone is waited for, the others not.
    EXPECT_GE(correctPause.tick + 2, tones[1].tick);
    EXPECT_LE(correctPause.tick, tones[1].tick);
    EXPECT_LE(wrongPause.tick, tones[2].tick);
    EXPECT_GE(wrongPause.tick + 2, tones[2].tick);

    const ManifestEntry& wrongKey = nextEntryOf(result, CheckpointEvent::Key, wrongPause);
    expectScreen(snapshotOf(result, wrongKey),
                 {{15, placed(20, "Your selection was wrong.")}, {20, placed(20, "Press any key to continue.")}});
}

TEST(AnswerFeedback, KeysTypedDuringTheVerdictAnswerTheKeyPromptsAtOnce) {
    // Pressed 50 ms after Enter, while the tone sounds: one for the verdict, one for the score screen.
    const HeadlessResult result = runScript(authoringKeys("1", "Ahead", 1) + "k1\n<wait 50>k<wait 10>kk");
    EXPECT_EQ(result.status, 0);

    const ManifestEntry& selection = lastEntryOf(result, CheckpointEvent::Line);
    const ManifestEntry& verdictKey = nextEntryOf(result, CheckpointEvent::Key, selection);
    const ManifestEntry& scoreKey = nextEntryOf(result, CheckpointEvent::Key, verdictKey);
    EXPECT_GT(seconds(verdictKey) - seconds(selection), 0.06);  // both keys were in before the prompt
    EXPECT_EQ(scoreKey.time, verdictKey.time);                  // the score screen took its key at once
    EXPECT_EQ(rowText(snapshotOf(result, scoreKey), 15), placed(20, "Your score is: 0 out of a possible:"));
}

}  // namespace
}  // namespace askalot::testing
