#pragma once
// Reads a PNG file back into its chunks for the writers' tests.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace askalot::testing {

uint32_t bigEndian(const uint8_t* at);

// The chunks of a PNG file by type (IDAT pieces joined), each checked against its CRC.
std::map<std::string, std::vector<uint8_t>> chunksOf(const std::vector<uint8_t>& png);

}  // namespace askalot::testing
