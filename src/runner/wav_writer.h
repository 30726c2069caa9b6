#pragma once
// The run's sound as a WAV file: 16-bit mono PCM.

#include <cstdint>
#include <span>
#include <vector>

namespace askalot {

// The whole file: the 44-byte RIFF header, then the samples, little-endian.
std::vector<uint8_t> encodeWav(std::span<const int16_t> samples, uint32_t sampleRate);

}  // namespace askalot
