/*
 * Drives a recorder by hand, in place of a run, to check when each file is written. Manifest and
 * sound lines must be on disk while the recorder is still open; the audio file appears only once
 * finish is called, which also sets the status and hands over the collected result.
 */
#include "runner/run_recorder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <unistd.h>

#include "support/file_contents.h"

namespace askalot {
namespace {

namespace fs = std::filesystem;

using testing::contentsOf;

class RunRecorderFiles : public ::testing::Test {
protected:
    // Runs after a failed assertion too, so the folder does not outlive the test.
    void TearDown() override { fs::remove_all(root); }
    const fs::path root = fs::temp_directory_path() / ("askalot-recorder-" + std::to_string(getpid()));
};

TEST_F(RunRecorderFiles, WritesEachRecordAsItComesAndTheSoundAtTheEnd) {
    // Neither level exists yet; the recorder has to make both.
    const fs::path out = root / "new" / "folder";
    RunRecorder recorder(out);
    Screen screen;
    screen.plot(3, 4, 9);
    // Column 81 lies one past an 80-column row and must reach the manifest unchanged.
    screen.setCursor(2, 81);
    recorder.checkpointReached({CheckpointEvent::Sleep, 3}, std::chrono::milliseconds(1500), screen);
    recorder.soundStarted(0, {440, 7});
    recorder.scriptEnded(std::chrono::seconds(2), screen);
    const std::vector<int16_t> samples{1, -2, 3};
    recorder.audioRendered(samples);

    // Lines are on disk before the run ends.
    const HeadlessResult& sofar = recorder.result();
    EXPECT_EQ(contentsOf(out / "manifest.jsonl"),
              manifestLine(sofar.manifest[0]) + "\n" + manifestLine(sofar.manifest[1]) + "\n");
    EXPECT_EQ(contentsOf(out / "sound.jsonl"), soundLine({0, {440, 7}}) + "\n");
    EXPECT_FALSE(fs::exists(out / "audio.wav"));

    const HeadlessResult result = recorder.finish(3);
    EXPECT_EQ(result.status, 3);
    ASSERT_EQ(result.manifest.size(), 2u);
    EXPECT_EQ(result.manifest[0].png, "0001.png");
    EXPECT_EQ(result.manifest[0].tick, 873u);
    EXPECT_EQ(result.manifest[1].column, 81);
    EXPECT_EQ(result.snapshots[1].pixel(3, 4), 9);
    EXPECT_EQ(result.snapshots[1].width, 640);
    EXPECT_EQ(result.snapshots[1].height, 400);
    for (const char* png : {"0001.png", "0002.png"}) EXPECT_TRUE(contentsOf(out / png).starts_with("\x89PNG")) << png;
    // A 44-byte header and three samples of two bytes each.
    EXPECT_EQ(fs::file_size(out / "audio.wav"), 44u + 6u);
}

TEST_F(RunRecorderFiles, RefusesAFolderItCannotMake) {
    fs::create_directories(root);
    // A plain file in the path's way makes the folder impossible to create.
    std::ofstream(root / "file") << "x";
    EXPECT_THROW(RunRecorder(root / "file" / "out"), std::runtime_error);
}

}  // namespace
}  // namespace askalot
