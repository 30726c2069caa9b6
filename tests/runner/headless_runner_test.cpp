/*
 * Runs short scripts from start to end and checks that a run's files match the result kept in
 * memory, that the starting clock decides the picture, and that the built executable passes on the
 * run's status. The first test rebuilds each expected file from the result with the same encoders
 * and line writers, then compares the bytes.
 */
#include "runner/headless_runner.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

#include "backends/virtual/virtual_platform.h"
#include "machine/square_wave.h"
#include "png/png_writer.h"
#include "runner/wav_writer.h"
#include "support/file_contents.h"
#include "support/headless_run.h"

namespace askalot {
namespace {

namespace fs = std::filesystem;

using testing::contentsOf;

std::string asText(const std::vector<uint8_t>& bytes) { return {bytes.begin(), bytes.end()}; }

// The count and the title typed, then the script runs out at the first question's line.
constexpr const char* kCountAndTitle = "2\nMy Quiz\n";

TEST(HeadlessRunner, WritesWhatItKeepsInMemory) {
    // The process id keeps test processes running at the same time out of each other's folders.
    const fs::path out = fs::temp_directory_path() / ("askalot-run-" + std::to_string(getpid()));
    KeyScript script = parseKeyScript(kCountAndTitle);
    const HeadlessResult result = runHeadless({std::move(script.presses), kNoonCentiseconds, out});

    EXPECT_EQ(result.status, kScriptEndStatus);
    // The two entries read below must exist, or back() and size() - 2 would reach outside the
    // list.
    ASSERT_GE(result.manifest.size(), 2u);
    const ManifestEntry& end = result.manifest.back();
    const ManifestEntry& line = result.manifest[result.manifest.size() - 2];
    EXPECT_EQ(end.event, CheckpointEvent::ScriptEnd);
    EXPECT_EQ(line.event, CheckpointEvent::Line);
    // Running out of keys takes no time and moves no cursor, so the end repeats the last line
    // checkpoint's time and position.
    EXPECT_EQ(end.time, line.time);
    EXPECT_EQ(end.row, line.row);
    EXPECT_EQ(end.column, line.column);

    std::string manifest;
    for (std::size_t i = 0; i < result.manifest.size(); ++i) {
        const ManifestEntry& entry = result.manifest[i];
        // Manifest and snapshots run in parallel: entry i describes picture i.
        const Snapshot& shot = result.snapshots[i];
        manifest += manifestLine(entry) + "\n";
        EXPECT_EQ(contentsOf(out / entry.png),
                  asText(encodeIndexedPng(shot.width, shot.height, shot.pixels, shot.palette)))
            << entry.png;
    }
    EXPECT_EQ(contentsOf(out / "manifest.jsonl"), manifest);
    std::string sounds;
    for (const SoundStart& start : result.sounds) sounds += soundLine(start) + "\n";
    // Without this, two empty texts would compare equal below.
    EXPECT_FALSE(result.sounds.empty());
    EXPECT_EQ(contentsOf(out / "sound.jsonl"), sounds);
    EXPECT_EQ(contentsOf(out / "audio.wav"), asText(encodeWav(result.audio, SquareWave::kSampleRate)));
    fs::remove_all(out);
}

TEST(HeadlessRunner, RepeatsARunFromTheSameClock) {
    const HeadlessResult noon = testing::runScript("");
    const HeadlessResult again = testing::runScript("");
    // One centisecond later is enough to change the first picture.
    const HeadlessResult later = testing::runScript("", "12:00:00.01");
    EXPECT_EQ(noon.snapshots.front().pixels, again.snapshots.front().pixels);
    EXPECT_NE(noon.snapshots.front().pixels, later.snapshots.front().pixels);
}

TEST(HeadlessRunner, TheExecutableEndsWithTheRunsStatus) {
    const std::string command = std::string(ASKALOT_HEADLESS_BINARY) + " --keys - < /dev/null";
    const int status = std::system(command.c_str());
    // The exit status has a meaning only if the process ended by itself, not by a signal.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), kScriptEndStatus);
}

}  // namespace
}  // namespace askalot
