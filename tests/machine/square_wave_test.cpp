/*
 * Renders queued items to 16-bit samples and checks the timing, pitch and loudness of the result.
 * The wave pulls ticks from the queue as its sample position crosses tick boundaries, so
 * boundaries, start reports and samples have to agree however the output is cut up. Most tests go
 * through a helper that queues the items, renders once and returns the samples; the chunking test
 * drives the wave directly so that it can also skip and listen for starts.
 */
#include "machine/square_wave.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

namespace askalot {
namespace {

struct StartRecord {
    uint64_t tick;
    SoundItem item;
    friend bool operator==(const StartRecord&, const StartRecord&) = default;
};

std::vector<int16_t> renderItems(const std::vector<SoundItem>& items, std::size_t samples) {
    SoundQueue queue;
    for (const SoundItem& item : items) queue.tryPush(item);
    SquareWave wave(queue);
    std::vector<int16_t> out(samples);
    wave.render(out);
    return out;
}

TEST(SquareWave, TickBoundariesAreExactFractionsOfSamples) {
    // A tick lasts 98304000 / 1193182, or about 82.39, samples and begins at the next whole
    // sample: 82.39 gives 83 and 164.78 gives 165. After 1193182 ticks the boundary is whole
    // again, so rounding never adds up.
    const std::pair<uint64_t, uint64_t> kCases[] = {
        {0, 0}, {1, 83}, {2, 165}, {1193182, 98304000}, {3 * 1193182 + 1, 294912083}};
    for (const auto& [tick, sample] : kCases) EXPECT_EQ(SquareWave::tickStartSample(tick), sample) << tick;
}

TEST(SquareWave, ChunkingNeitherChangesTheSoundNorTheTicks) {
    const std::vector<SoundItem> items = {{440, 10}, {0, 5}, {660, 3}};
    constexpr std::size_t kSamples = 3000;

    struct Run {
        std::vector<int16_t> samples;
        std::vector<StartRecord> starts;
        uint64_t ticks = 0;
    };
    const auto run = [&](const std::vector<std::size_t>& chunks, bool skipping) {
        SoundQueue queue;
        for (const SoundItem& item : items) queue.tryPush(item);
        SquareWave wave(queue);
        Run result;
        wave.setStartListener([&](uint64_t tick, SoundItem item) { result.starts.push_back({tick, item}); });
        result.samples.resize(kSamples);
        for (std::size_t done = 0, next = 0; done < kSamples; ++next) {
            // The sizes repeat in turn, and the last chunk is cut to what remains: five rounds of
            // 593 plus 1 and 7 make 2973, so the 83 shrinks to 27.
            const std::size_t size = std::min(chunks[next % chunks.size()], kSamples - done);
            if (skipping) {
                wave.skip(size);
            } else {
                wave.render(std::span(result.samples).subspan(done, size));
            }
            done += size;
        }
        result.ticks = wave.ticksPlayed();
        return result;
    };

    const Run whole = run({kSamples}, false);
    const Run pieces = run({1, 7, 83, 500, 2}, false);
    // Skipping writes no samples, so this run is compared only by its starts and tick count.
    const Run skipped = run({1, 7, 83, 500, 2}, true);
    EXPECT_EQ(whole.starts, (std::vector<StartRecord>{{0, {440, 10}}, {10, {0, 5}}, {15, {660, 3}}}));
    EXPECT_EQ(whole.ticks, 37u) << "ticks 0 to 36 begin before sample 3000";
    EXPECT_EQ(pieces.samples, whole.samples);
    EXPECT_EQ(pieces.starts, whole.starts);
    EXPECT_EQ(skipped.starts, whole.starts);
    EXPECT_EQ(skipped.ticks, whole.ticks);
}

TEST(SquareWave, PitchAndLengthOfATone) {
    constexpr uint16_t kTicks = 583;  // about a second
    for (const int frequency : {65, 440, 1047, 4186, 7902}) {
        const uint64_t end = SquareWave::tickStartSample(kTicks);
        const std::vector<int16_t> out = renderItems({{static_cast<uint16_t>(frequency), kTicks}}, end + 200);

        std::size_t lastSounding = 0;
        std::vector<double> risingCrossings;
        for (std::size_t index = 1; index < out.size(); ++index) {
            if (out[index] != 0) lastSounding = index;
            // A rising edge is placed between two samples by linear interpolation: from -300 to
            // 100 it lies 0.75 of the way. The mean period then comes from the span between the
            // first and last crossing, which holds one period fewer than there are crossings.
            if (out[index - 1] < 0 && out[index] >= 0) {
                risingCrossings.push_back(static_cast<double>(index - 1) +
                                          out[index - 1] / static_cast<double>(out[index - 1] - out[index]));
            }
        }
        ASSERT_GT(risingCrossings.size(), 10u) << frequency;
        const double measured = static_cast<double>(risingCrossings.size() - 1) * SquareWave::kSampleRate /
                                (risingCrossings.back() - risingCrossings.front());
        // The integer division is deliberate, since the pitch follows a whole-number divisor. For
        // 7902 Hz the divisor is 150, giving about 7954.5 Hz, which is 0.7 percent above the
        // nominal pitch and outside the 0.1 percent tolerance if compared with 7902.
        const double expected = 1193182.0 / (1193180 / frequency);
        EXPECT_NEAR(measured, expected, expected * 0.001) << frequency;
        // The tone sounds to its last tick and fades out within half a millisecond.
        EXPECT_GE(lastSounding, end - 2) << frequency;
        EXPECT_LE(lastSounding, end + 24) << frequency;
    }
}

TEST(SquareWave, SilenceIsZeroAndTonesRampInWithinTheirPeak) {
    const uint64_t toneStart = SquareWave::tickStartSample(5);
    const uint64_t toneEnd = SquareWave::tickStartSample(10);
    const std::vector<int16_t> out = renderItems({{0, 5}, {440, 5}, {0, 5}}, SquareWave::tickStartSample(16));
    for (std::size_t index = 0; index < out.size(); ++index) {
        // The tone spans samples 412 to 823; the 24 samples after it, half a millisecond, are left
        // to the fade-out.
        if (index < toneStart || index >= toneEnd + 24) {
            ASSERT_EQ(out[index], 0) << "sample " << index;
        }
        ASSERT_LE(std::abs(out[index]), SquareWave::kPeak) << "sample " << index;
    }
    EXPECT_LE(std::abs(out[toneStart + 1]), SquareWave::kPeak / 10) << "the tone ramps in";
    EXPECT_GT(std::abs(out[toneStart + 100]), SquareWave::kPeak / 2) << "and then sounds";
}

TEST(SquareWave, ATonePastHalfTheSampleRateIsSilent) {
    // The divisor 1193180 / 32767 is 36, which makes about 33144 Hz, above the 24000 Hz that 48000
    // samples a second can carry.
    for (const int16_t sample : renderItems({{32767, 10}}, 1000)) ASSERT_EQ(sample, 0);
}

}  // namespace
}  // namespace askalot
