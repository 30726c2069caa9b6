/*
 * Encodes a small indexed picture as PNG and takes the file apart again with zlib, so the writer
 * is checked against an independent decoder. chunksOf splits the file and verifies each CRC; the
 * first test then compares header, palette and pixel rows with the input, and the second checks
 * the widening of 6-bit colour levels to 8 bits on its own.
 */
#include "platform/headless/png_writer.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <map>
#include <string>

namespace askalot {
namespace {

// Each byte is widened before the shift; a plain uint8_t would be promoted to signed int, where a
// high byte shifted by 24 reaches the sign bit.
uint32_t bigEndian(const uint8_t* at) {
    return uint32_t{at[0]} << 24 | uint32_t{at[1]} << 16 | uint32_t{at[2]} << 8 | uint32_t{at[3]};
}

// The chunks of a PNG file by type (IDAT pieces joined), each checked against its CRC.
std::map<std::string, std::vector<uint8_t>> chunksOf(const std::vector<uint8_t>& png) {
    const std::vector<uint8_t> signature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    EXPECT_TRUE(std::equal(signature.begin(), signature.end(), png.begin()));
    std::map<std::string, std::vector<uint8_t>> chunks;
    std::size_t at = signature.size();
    std::string last;
    // A chunk is 12 bytes plus its data: four of length, four of type and four of CRC.
    while (at + 12 <= png.size()) {
        const uint32_t length = bigEndian(&png[at]);
        const std::string type(png.begin() + static_cast<long>(at) + 4, png.begin() + static_cast<long>(at) + 8);
        const uint8_t* data = &png[at + 8];
        // The CRC covers the type and the data but not the length field, hence the start at +4 and
        // the size of length + 4.
        EXPECT_EQ(crc32(0, &png[at + 4], length + 4), bigEndian(data + length)) << type;
        chunks[type].insert(chunks[type].end(), data, data + length);
        last = type;
        at += 12 + length;
    }
    EXPECT_EQ(at, png.size());
    EXPECT_EQ(last, "IEND");
    return chunks;
}

TEST(PngWriter, WritesIndexesAndRegistersThatDecodeBack) {
    constexpr int width = 5;
    constexpr int height = 3;
    std::vector<uint8_t> pixels(width * height);
    // The values run from 0 to 14 * 17 = 238, so they fit a byte.
    for (std::size_t i = 0; i < pixels.size(); ++i) pixels[i] = static_cast<uint8_t>(i * 17);
    Palette palette{};
    palette[0] = {63, 0, 1};
    palette[17] = {32, 31, 21};
    palette[255] = {42, 63, 5};

    auto chunks = chunksOf(encodeIndexedPng(width, height, pixels, palette));

    const std::vector<uint8_t>& header = chunks["IHDR"];
    ASSERT_EQ(header.size(), 13u);
    EXPECT_EQ(bigEndian(&header[0]), uint32_t{width});
    EXPECT_EQ(bigEndian(&header[4]), uint32_t{height});
    // Eight bits per pixel, colour type 3 (palette indexes), then the standard compression and
    // filter methods and no interlacing.
    EXPECT_EQ(std::vector<uint8_t>(header.begin() + 8, header.end()), (std::vector<uint8_t>{8, 3, 0, 0, 0}));

    const std::vector<uint8_t>& levels = chunks["PLTE"];
    ASSERT_EQ(levels.size(), 768u);
    EXPECT_EQ(std::vector<uint8_t>(levels.begin(), levels.begin() + 3), (std::vector<uint8_t>{255, 0, 4}));
    // Palette entry 17 starts at byte 17 * 3 = 51.
    EXPECT_EQ(std::vector<uint8_t>(levels.begin() + 51, levels.begin() + 54), (std::vector<uint8_t>{130, 125, 85}));
    EXPECT_EQ(std::vector<uint8_t>(levels.end() - 3, levels.end()), (std::vector<uint8_t>{170, 255, 20}));

    // Each row is preceded by its filter byte, so 3 rows of 5 pixels unpack to 18 bytes.
    std::vector<uint8_t> rows((width + 1) * height);
    uLongf size = rows.size();
    const std::vector<uint8_t>& data = chunks["IDAT"];
    ASSERT_EQ(uncompress(rows.data(), &size, data.data(), data.size()), Z_OK);
    ASSERT_EQ(size, rows.size());
    for (int y = 0; y < height; ++y) {
        EXPECT_EQ(rows[y * (width + 1)], 0) << "row " << y << " is not unfiltered";
        for (int x = 0; x < width; ++x) EXPECT_EQ(rows[y * (width + 1) + 1 + x], pixels[y * width + x]);
    }
}

TEST(PngWriter, WidensEachLevelRounded) {
    // The rule is level * 255 / 63 to the nearest integer: 32 gives 129.5 and becomes 130, 62
    // gives 250.95 and becomes 251, where truncation would yield 129 and 250.
    const std::pair<uint8_t, uint8_t> cases[] = {{0, 0},    {1, 4},    {2, 8},    {21, 85},
                                                 {31, 125}, {32, 130}, {62, 251}, {63, 255}};
    for (const auto& [level, widened] : cases) EXPECT_EQ(widenLevel(level), widened) << int{level};
}

}  // namespace
}  // namespace askalot
