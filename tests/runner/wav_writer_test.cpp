/*
 * Encodes five samples and checks the WAV header field by field at its fixed offsets, then the
 * samples behind it.
 */
#include "runner/wav_writer.h"

#include <gtest/gtest.h>

#include <string>

namespace askalot {
namespace {

// Starts at the highest byte and shifts down to the lowest: 80 BB 00 00 reads as 0xBB80, which is
// 48000.
uint32_t littleEndian(const std::vector<uint8_t>& bytes, std::size_t at, int size) {
    uint32_t value = 0;
    for (int i = size - 1; i >= 0; --i) value = value << 8 | bytes[at + static_cast<std::size_t>(i)];
    return value;
}

std::string textAt(const std::vector<uint8_t>& bytes, std::size_t at) {
    return std::string(bytes.begin() + static_cast<long>(at), bytes.begin() + static_cast<long>(at) + 4);
}

TEST(WavWriter, WritesAMonoSixteenBitPcmHeaderAndTheSamples) {
    const std::vector<int16_t> samples{0, 1, -1, 32767, -32768};
    const std::vector<uint8_t> wav = encodeWav(samples, 48000);

    // Must hold before the reads below, which index without a bounds check.
    ASSERT_EQ(wav.size(), 44u + 10u);
    EXPECT_EQ(textAt(wav, 0), "RIFF");
    // The RIFF size leaves out its own first 8 bytes: 54 - 8 = 46.
    EXPECT_EQ(littleEndian(wav, 4, 4), 36u + 10u);
    EXPECT_EQ(textAt(wav, 8), "WAVE");
    EXPECT_EQ(textAt(wav, 12), "fmt ");
    EXPECT_EQ(littleEndian(wav, 16, 4), 16u);
    EXPECT_EQ(littleEndian(wav, 20, 2), 1u);      // PCM
    EXPECT_EQ(littleEndian(wav, 22, 2), 1u);      // mono
    EXPECT_EQ(littleEndian(wav, 24, 4), 48000u);  // samples a second
    EXPECT_EQ(littleEndian(wav, 28, 4), 96000u);  // bytes a second
    EXPECT_EQ(littleEndian(wav, 32, 2), 2u);      // bytes a frame
    EXPECT_EQ(littleEndian(wav, 34, 2), 16u);     // bits a sample
    EXPECT_EQ(textAt(wav, 36), "data");
    EXPECT_EQ(littleEndian(wav, 40, 4), 10u);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        // The cast brings the sign back: -1 is read as 65535.
        EXPECT_EQ(static_cast<int16_t>(littleEndian(wav, 44 + 2 * i, 2)), samples[i]);
    }
}

}  // namespace
}  // namespace askalot
