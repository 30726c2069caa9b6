// Videos of a short run (the bursts, the title flashes and the first notes of the jingle, then Ctrl+Break)
// read back: their streams, their pictures at the checkpoints against the snapshots, their sound against the
// sound log.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "runner/headless_runner.h"
#include "runner/key_script.h"
#include "support/video_decoding.h"
#include "support/video_frames.h"
#include "video/frame_scaler.h"

namespace askalot {
namespace {

using testing::DecodedVideo;
using testing::expectedRgb;
using testing::largestDifference;

constexpr double kTicksPerSecond = 1193182.0 / 2048.0;
constexpr const char* kKeys = "<wait 7500><Ctrl+Break>";

struct ContainerCase {
    const char* file;
    const char* format;  // a part of the demuxer's name
    const char* videoCodec;
    const char* audioCodec;  // empty for the picture alone
    int framesPerSecond;
    int largestColourError;  // per channel, after the lossy codecs
};

void PrintTo(const ContainerCase& c, std::ostream* out) { *out << c.file; }

// How far a decoded YUV picture is from the expected RGB, in the levels of BT.709 video: the brightness of
// every pixel, and the colour of every 2x2 block, which shares one colour sample.
struct VideoDistance {
    double luma = 0;
    double chroma = 0;
};

VideoDistance videoDistance(const testing::DecodedPicture& picture, const std::vector<uint8_t>& rgb) {
    constexpr double kr = 0.2126;
    constexpr double kb = 0.0722;
    const auto lumaOf = [](double r, double g, double b) { return kr * r + (1 - kr - kb) * g + kb * b; };
    VideoDistance distance;
    const std::size_t width = kVideoWidth;
    for (std::size_t y = 0; y < kVideoHeight; ++y) {
        for (std::size_t x = 0; x < width; ++x) {
            const uint8_t* p = &rgb[(y * width + x) * 3];
            const double luma = 16 + 219 * lumaOf(p[0], p[1], p[2]) / 255;
            distance.luma = std::max(distance.luma, std::abs(picture.y[y * width + x] - luma));
        }
    }
    for (std::size_t y = 0; y < kVideoHeight; y += 2) {
        for (std::size_t x = 0; x < width; x += 2) {
            double r = 0;
            double g = 0;
            double b = 0;
            for (const std::size_t at :
                 {y * width + x, y * width + x + 1, (y + 1) * width + x, (y + 1) * width + x + 1}) {
                r += rgb[at * 3] / 4.0;
                g += rgb[at * 3 + 1] / 4.0;
                b += rgb[at * 3 + 2] / 4.0;
            }
            const double luma = lumaOf(r, g, b);
            const double cb = 128 + 224 * (b - luma) / (2 * (1 - kb)) / 255;
            const double cr = 128 + 224 * (r - luma) / (2 * (1 - kr)) / 255;
            const std::size_t at = y / 2 * (width / 2) + x / 2;
            distance.chroma = std::max({distance.chroma, std::abs(picture.u[at] - cb), std::abs(picture.v[at] - cr)});
        }
    }
    return distance;
}

// Where the square wave first rises above a third of its peak at or after `from`, in samples.
std::size_t onsetAfter(const std::vector<float>& audio, std::size_t from) {
    for (std::size_t i = from; i < audio.size(); ++i) {
        if (std::abs(audio[i]) > 0.08f) return i;
    }
    return audio.size();
}

// The pitch from the first and last rising zero crossings within [from, to).
double pitchBetween(const std::vector<float>& audio, std::size_t from, std::size_t to, int sampleRate) {
    std::vector<double> rises;
    for (std::size_t i = from + 1; i < to && i < audio.size(); ++i) {
        if (audio[i - 1] < 0 && audio[i] >= 0) rises.push_back(static_cast<double>(i));
    }
    if (rises.size() < 2) return 0;
    return (static_cast<double>(rises.size()) - 1) * sampleRate / (rises.back() - rises.front());
}

class RecordedVideo : public ::testing::TestWithParam<ContainerCase> {
protected:
    static HeadlessResult record(const std::filesystem::path& file) {
        return runHeadless({.presses = parseKeyScript(kKeys).presses, .video = file});
    }
};

TEST_P(RecordedVideo, ShowsTheSnapshotsAndPlaysTheSoundInStep) {
    const ContainerCase& c = GetParam();
    const std::filesystem::path path = std::filesystem::path(::testing::TempDir()) / c.file;
    const HeadlessResult result = record(path);
    const double end = std::chrono::duration<double>(result.manifest.back().time).count();

    // The checkpoints whose screen stays for two frames or more, each looked at a frame after it began.
    const double frame = 1.0 / c.framesPerSecond;
    std::vector<double> times;
    std::vector<std::size_t> shown;
    for (std::size_t i = 0; i + 1 < result.manifest.size(); ++i) {
        const double t = std::chrono::duration<double>(result.manifest[i].time).count();
        const double next = std::chrono::duration<double>(result.manifest[i + 1].time).count();
        if (next - t < 2 * frame) continue;
        times.push_back(t + frame);
        shown.push_back(i);
    }
    ASSERT_GE(shown.size(), 10u);
    const DecodedVideo video = testing::decodeVideo(path, times);

    EXPECT_NE(video.format.find(c.format), std::string::npos) << video.format;
    EXPECT_EQ(video.videoCodec, c.videoCodec);
    EXPECT_EQ(video.width, kVideoWidth);
    EXPECT_EQ(video.height, kVideoHeight);
    // Every frame on the frame grid (WebM counts milliseconds); the last one ends with the frame that shows
    // the end.
    for (const double t : video.frameTimes) EXPECT_NEAR(std::remainder(t, frame), 0.0, 1e-3) << t;
    EXPECT_NEAR(video.videoEnd, (std::floor(end / frame) + 1) * frame, 1e-3);

    ASSERT_EQ(video.pictures.size(), shown.size());
    for (std::size_t i = 0; i < shown.size(); ++i) {
        const Snapshot& snapshot = result.snapshots[shown[i]];
        const std::vector<uint8_t> expected = expectedRgb(snapshot, c.largestColourError == 0);
        const std::string where = "checkpoint " + std::to_string(result.manifest[shown[i]].seq);
        if (c.largestColourError == 0) {
            ASSERT_FALSE(video.pictures[i].yuv);
            EXPECT_EQ(largestDifference(video.pictures[i].rgb, expected), 0) << where;
            continue;
        }
        ASSERT_TRUE(video.pictures[i].yuv);
        const VideoDistance distance = videoDistance(video.pictures[i], expected);
        EXPECT_LE(distance.luma, c.largestColourError) << where;
        EXPECT_LE(distance.chroma, c.largestColourError) << where;
    }

    EXPECT_EQ(video.audioCodec, c.audioCodec);
    if (video.audioCodec.empty()) return;
    EXPECT_EQ(video.sampleRate, 48000);
    EXPECT_EQ(video.channels, 1);
    const double audioEnd = video.audioStart + static_cast<double>(video.audio.size()) / video.sampleRate;
    EXPECT_NEAR(audioEnd, end, 0.025);
    // The jingle's notes, each after a short silence: each starts when the sound log says, at its pitch.
    const auto sampleAt = [&](double t) { return static_cast<std::size_t>((t - video.audioStart) * video.sampleRate); };
    double largestOffset = 0;
    int notes = 0;
    for (std::size_t i = 1; i < result.sounds.size(); ++i) {
        const SoundItem& note = result.sounds[i].item;
        const double silence = static_cast<double>(result.sounds[i - 1].tick) / kTicksPerSecond;
        const double start = static_cast<double>(result.sounds[i].tick) / kTicksPerSecond;
        const double length = note.ticks / kTicksPerSecond;
        if (note.frequency == 0 || result.sounds[i - 1].item.frequency != 0 || start + length > end) continue;
        ++notes;
        const std::size_t onset = onsetAfter(video.audio, sampleAt(silence + 0.003));
        const double heardAt = video.audioStart + static_cast<double>(onset) / video.sampleRate;
        // Within a frame, and much closer: the codecs smear an onset by a few samples at most.
        EXPECT_NEAR(heardAt, start, 0.002)
            << "the note at " << start << " s is heard " << (heardAt - start) * 1000 << " ms off";
        largestOffset = std::max(largestOffset, std::abs(heardAt - start));
        const double pitch =
            pitchBetween(video.audio, sampleAt(start + 0.01), sampleAt(start + length - 0.01), video.sampleRate);
        const double expected = 1193182.0 / (1193180 / note.frequency);
        EXPECT_NEAR(pitch, expected, expected * 0.005) << "the note at " << start << " s";
    }
    EXPECT_GE(notes, 5);
    RecordProperty("largest_audio_offset_us", static_cast<int>(largestOffset * 1e6));
}

// Players jump by the index, so a jump is only right where the index leads to the frame on show. The run
// goes on to the count prompt, which then stands still for 25 s.
class JumpedVideo : public ::testing::TestWithParam<ContainerCase> {
protected:
    static HeadlessResult record(const std::filesystem::path& file) {
        return runHeadless({.presses = parseKeyScript("<wait 35000><Ctrl+Break>").presses, .video = file});
    }
};

// At each checkpoint that stays, a frame after it began and in the middle of its stretch, and every second of
// the long still stretch, a jump shows what playing from the start shows then, to the last bit.
TEST_P(JumpedVideo, ShowsWhatPlayingFromTheStartShows) {
    const ContainerCase& c = GetParam();
    const std::filesystem::path path = std::filesystem::path(::testing::TempDir()) / ("jumps-" + std::string(c.file));
    const HeadlessResult result = record(path);
    const double frame = 1.0 / c.framesPerSecond;
    std::vector<double> times;
    for (std::size_t i = 0; i + 1 < result.manifest.size(); ++i) {
        const double t = std::chrono::duration<double>(result.manifest[i].time).count();
        const double next = std::chrono::duration<double>(result.manifest[i + 1].time).count();
        if (next - t < 2 * frame) continue;
        times.push_back(t + frame);
        times.push_back((t + next) / 2);
        for (double second = t + 1; second < next; ++second) times.push_back(second);
    }
    std::sort(times.begin(), times.end());
    ASSERT_GE(times.size(), 40u);
    const DecodedVideo played = testing::decodeVideo(path, times);
    const std::vector<testing::DecodedPicture> jumped = testing::jumpTo(path, times);
    ASSERT_EQ(played.pictures.size(), times.size());
    ASSERT_EQ(jumped.size(), times.size());
    for (std::size_t i = 0; i < times.size(); ++i) {
        const testing::DecodedPicture& want = played.pictures[i];
        const testing::DecodedPicture& got = jumped[i];
        EXPECT_NEAR(got.frameTime, want.frameTime, 1e-3) << "a jump to " << times[i] << " s";
        EXPECT_TRUE(got.y == want.y && got.u == want.u && got.v == want.v) << "a jump to " << times[i] << " s";
    }
}

// A jump decodes from the key frame before it, which comes at most ten seconds before, however long the
// picture stands still.
TEST_P(JumpedVideo, DecodesFromAKeyFrameAtMostTenSecondsBack) {
    const ContainerCase& c = GetParam();
    const std::filesystem::path path = std::filesystem::path(::testing::TempDir()) / ("still-" + std::string(c.file));
    record(path);
    const DecodedVideo video = testing::decodeVideo(path);
    ASSERT_FALSE(video.keyFrames.empty());
    EXPECT_EQ(video.keyFrames.front(), 0.0);
    std::vector<double> starts = video.keyFrames;
    starts.push_back(video.videoEnd);
    for (std::size_t i = 1; i < starts.size(); ++i) {
        EXPECT_LE(starts[i] - starts[i - 1], 10.0 + 1e-3)
            << "key frames at " << starts[i - 1] << " and " << starts[i] << " s";
    }
    EXPECT_GE(video.videoEnd, 34.0);
}

INSTANTIATE_TEST_SUITE_P(Containers, JumpedVideo,
                         ::testing::Values(ContainerCase{"run.mp4", "mp4", "h264", "aac", 60, 24},
                                           ContainerCase{"run.webm", "webm", "vp9", "opus", 60, 24}),
                         [](const auto& info) { return std::string(info.param.videoCodec); });

INSTANTIATE_TEST_SUITE_P(Containers, RecordedVideo,
                         ::testing::Values(ContainerCase{"run.mp4", "mp4", "h264", "aac", 60, 24},
                                           ContainerCase{"run.webm", "webm", "vp9", "opus", 60, 24},
                                           ContainerCase{"run.gif", "gif", "gif", "", 50, 0}),
                         [](const auto& info) { return std::string(info.param.videoCodec); });

}  // namespace
}  // namespace askalot
