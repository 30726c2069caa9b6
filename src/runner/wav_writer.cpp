/*
 * Lays the file out in memory by appending to one byte vector, each field in the order it takes in
 * the file. The data size is worked out from the sample count first, so no field has to be patched
 * afterwards.
 */
#include "runner/wav_writer.h"

#include <string_view>

namespace askalot {
namespace {

constexpr uint16_t kPcm = 1;
constexpr uint16_t kChannels = 1;
constexpr uint16_t kBytesPerSample = 2;
constexpr uint32_t kFormatChunkSize = 16;
constexpr uint32_t kHeaderSize = 44;

void putText(std::vector<uint8_t>& out, std::string_view text) { out.insert(out.end(), text.begin(), text.end()); }

void putLittleEndian(std::vector<uint8_t>& out, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

}  // namespace

std::vector<uint8_t> encodeWav(std::span<const int16_t> samples, uint32_t sampleRate) {
    const auto dataSize = static_cast<uint32_t>(samples.size() * kBytesPerSample);
    std::vector<uint8_t> out;
    out.reserve(kHeaderSize + dataSize);
    putText(out, "RIFF");
    // Counts what follows this field, so the first 8 bytes are left out: 100 samples give 200 data
    // bytes and 236 here.
    putLittleEndian(out, kHeaderSize - 8 + dataSize, 4);
    putText(out, "WAVE");
    putText(out, "fmt ");
    putLittleEndian(out, kFormatChunkSize, 4);
    putLittleEndian(out, kPcm, 2);
    putLittleEndian(out, kChannels, 2);
    putLittleEndian(out, sampleRate, 4);
    putLittleEndian(out, sampleRate * kChannels * kBytesPerSample, 4);  // bytes a second
    putLittleEndian(out, kChannels * kBytesPerSample, 2);               // bytes a frame
    putLittleEndian(out, kBytesPerSample * 8, 2);                       // bits a sample
    putText(out, "data");
    putLittleEndian(out, dataSize, 4);
    // The unsigned cast keeps the bit pattern: -2 goes out as the bytes FE FF.
    for (const int16_t sample : samples) putLittleEndian(out, static_cast<uint16_t>(sample), 2);
    return out;
}

}  // namespace askalot
