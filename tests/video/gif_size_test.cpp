// GIFs of whole runs: small, as each image holds only what changed, and still exact at every sleep and pause,
// whose screens stay on show for their length. (A key wait whose key is there already shows only for an
// instant.)

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <string>

#include "runner/headless_runner.h"
#include "runner/key_script.h"
#include "support/headless_run.h"
#include "support/quiz_script.h"
#include "support/video_decoding.h"
#include "support/video_frames.h"
#include "video/frame_rates.h"

namespace askalot {
namespace {

struct GifRun {
    const char* name;
    std::string keys;
    double largestBytes;              // at most this many
    double largestBytesPer10Seconds;  // and this many for each 10 s of the run
};

void PrintTo(const GifRun& run, std::ostream* out) { *out << run.name; }

// The README's recording: a one-question quiz, with time to read its screens.
const std::string kOneQuestion =
    "1\nCapitals\nWhat is the capital of France?\nLyon\nParis\nNice\n2\n<wait 3000> <wait 2000>2\n"
    "<wait 3000> <wait 4000> <wait 3000> ";

class GifSize : public ::testing::TestWithParam<GifRun> {};

TEST_P(GifSize, IsSmallAndExact) {
    const GifRun& run = GetParam();
    const std::filesystem::path path = std::filesystem::path(::testing::TempDir()) / (std::string(run.name) + ".gif");
    const HeadlessResult result = runHeadless({.presses = parseKeyScript(run.keys).presses, .video = path});
    const double seconds = std::chrono::duration<double>(result.manifest.back().time).count();
    const auto bytes = static_cast<double>(std::filesystem::file_size(path));
    EXPECT_LE(bytes, run.largestBytes);
    EXPECT_LE(bytes, run.largestBytesPer10Seconds * seconds / 10) << seconds << " s";
    RecordProperty("bytes", static_cast<int>(bytes));

    const double frame = 1.0 / kGifFramesPerSecond;
    std::vector<double> times;
    std::vector<std::size_t> shown;
    for (std::size_t i = 0; i + 1 < result.manifest.size(); ++i) {
        const double t = std::chrono::duration<double>(result.manifest[i].time).count();
        const double next = std::chrono::duration<double>(result.manifest[i + 1].time).count();
        const CheckpointEvent event = result.manifest[i].event;
        if (event != CheckpointEvent::Sleep && event != CheckpointEvent::Pause) continue;
        if (next - t < 2 * frame) continue;
        times.push_back(t + frame);
        shown.push_back(i);
    }
    ASSERT_GE(shown.size(), 20u);
    const testing::DecodedVideo video = testing::decodeVideo(path, times);
    ASSERT_EQ(video.pictures.size(), shown.size());
    for (std::size_t i = 0; i < shown.size(); ++i) {
        const std::vector<uint8_t> expected = testing::expectedRgb(result.snapshots[shown[i]], true);
        EXPECT_EQ(testing::largestDifference(video.pictures[i].rgb, expected), 0)
            << "checkpoint " << result.manifest[shown[i]].seq;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Runs, GifSize,
    ::testing::Values(GifRun{"one-question", kOneQuestion, 2e6, 1e9},
                      GifRun{"ten-questions",
                             testing::authoringKeys("10", "Ten questions", 10) +
                                 testing::takingKeys({"1", "2", "3", "1", "2", "3", "1", "2", "3", "1"}),
                             1e9, 1e6}),
    [](const auto& info) { return std::string(info.param.name) == "one-question" ? "OneQuestion" : "TenQuestions"; });

// A screen that stays longer than a GIF's delay can say (655.35 s) is shown on by images that change nothing:
// the count prompt, for more than ten minutes.
TEST(GifStill, LastsAsLongAsTheRunPastTheLongestDelay) {
    const std::filesystem::path path = std::filesystem::path(::testing::TempDir()) / "still.gif";
    const HeadlessResult result =
        runHeadless({.presses = parseKeyScript("<wait 700000><Ctrl+Break>").presses, .video = path});
    const ManifestEntry& prompt = testing::lastEntryOf(result, CheckpointEvent::Line);
    const double shownFrom = std::chrono::duration<double>(prompt.time).count();
    const double end = std::chrono::duration<double>(result.manifest.back().time).count();
    ASSERT_GT(end - shownFrom, 660);
    const std::vector<double> times{shownFrom + 1, shownFrom + 654, shownFrom + 656, end - 1};
    const testing::DecodedVideo video = testing::decodeVideo(path, times);
    const double frame = 1.0 / kGifFramesPerSecond;
    EXPECT_NEAR(video.videoEnd, (std::floor(end / frame) + 1) * frame, 1e-3);
    ASSERT_EQ(video.pictures.size(), times.size());
    const std::vector<uint8_t> expected = testing::expectedRgb(testing::lastOf(result, CheckpointEvent::Line), true);
    for (const testing::DecodedPicture& picture : video.pictures) {
        EXPECT_EQ(testing::largestDifference(picture.rgb, expected), 0) << "at " << picture.time << " s";
    }
}

}  // namespace
}  // namespace askalot
