/*
 * Splits a PNG held in memory into its chunks, reporting a bad signature, CRC or ending as a test
 * failure, not an exception.
 */
#include "support/png_chunks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <zlib.h>

namespace askalot::testing {

uint32_t bigEndian(const uint8_t* at) {
    // Each byte is widened before its shift, as a promoted int shifted by 24 could reach the sign
    // bit; 0, 0, 1, 2 gives 258.
    return uint32_t{at[0]} << 24 | uint32_t{at[1]} << 16 | uint32_t{at[2]} << 8 | uint32_t{at[3]};
}

// The chunks of a PNG file by type (IDAT pieces joined), each checked against its CRC.
std::map<std::string, std::vector<uint8_t>> chunksOf(const std::vector<uint8_t>& png) {
    const std::vector<uint8_t> signature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    EXPECT_TRUE(std::equal(signature.begin(), signature.end(), png.begin()));
    std::map<std::string, std::vector<uint8_t>> chunks;
    std::size_t at = signature.size();
    std::string last;
    while (at + 12 <= png.size()) {
        const uint32_t length = bigEndian(&png[at]);
        const std::string type(png.begin() + static_cast<long>(at) + 4, png.begin() + static_cast<long>(at) + 8);
        const uint8_t* data = &png[at + 8];
        // The CRC covers the type and the data but not the length field, hence the start at at + 4
        // and the 4 extra bytes.
        EXPECT_EQ(crc32(0, &png[at + 4], length + 4), bigEndian(data + length)) << type;
        chunks[type].insert(chunks[type].end(), data, data + length);
        last = type;
        at += 12 + length;
    }
    EXPECT_EQ(at, png.size());
    EXPECT_EQ(last, "IEND");
    return chunks;
}

}  // namespace askalot::testing
