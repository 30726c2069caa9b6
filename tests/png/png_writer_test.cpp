/*
 * Round-trips a 5 x 3 indexed picture through encodeIndexedPng: the shared chunksOf helper splits
 * the file into chunks, and the test compares the header, the palette and the inflated rows with
 * what went in.
 */
#include "png/png_writer.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <zlib.h>

#include "support/png_chunks.h"

namespace askalot {
namespace {

using testing::bigEndian;
using testing::chunksOf;

TEST(PngWriter, WritesIndexesAndRegistersThatDecodeBack) {
    constexpr int width = 5;
    constexpr int height = 3;
    std::vector<uint8_t> pixels(width * height);
    for (std::size_t i = 0; i < pixels.size(); ++i) pixels[i] = static_cast<uint8_t>(i * 17);
    Palette palette{};
    // The three registers set are the first, one in the middle and the last, so a shifted or
    // shortened palette shows up; the rest stay zero.
    palette[0] = {63, 0, 1};
    palette[17] = {32, 31, 21};
    palette[255] = {42, 63, 5};

    auto chunks = chunksOf(encodeIndexedPng(width, height, pixels, palette));

    const std::vector<uint8_t>& header = chunks["IHDR"];
    ASSERT_EQ(header.size(), 13u);
    EXPECT_EQ(bigEndian(&header[0]), uint32_t{width});
    EXPECT_EQ(bigEndian(&header[4]), uint32_t{height});
    EXPECT_EQ(std::vector<uint8_t>(header.begin() + 8, header.end()), (std::vector<uint8_t>{8, 3, 0, 0, 0}));

    const std::vector<uint8_t>& levels = chunks["PLTE"];
    // All 256 registers are written, three bytes each, whether or not a pixel uses them.
    ASSERT_EQ(levels.size(), 768u);
    EXPECT_EQ(std::vector<uint8_t>(levels.begin(), levels.begin() + 3), (std::vector<uint8_t>{255, 0, 4}));
    EXPECT_EQ(std::vector<uint8_t>(levels.begin() + 51, levels.begin() + 54), (std::vector<uint8_t>{130, 125, 85}));
    EXPECT_EQ(std::vector<uint8_t>(levels.end() - 3, levels.end()), (std::vector<uint8_t>{170, 255, 20}));

    std::vector<uint8_t> rows((width + 1) * height);
    uLongf size = rows.size();
    const std::vector<uint8_t>& data = chunks["IDAT"];
    // The buffer has exactly the expected 18 bytes, so a longer stream makes uncompress fail
    // instead of passing unnoticed.
    ASSERT_EQ(uncompress(rows.data(), &size, data.data(), data.size()), Z_OK);
    ASSERT_EQ(size, rows.size());
    for (int y = 0; y < height; ++y) {
        // Filter type 0 means the row's bytes are the pixel indexes themselves, which lets the
        // next loop compare them directly.
        EXPECT_EQ(rows[y * (width + 1)], 0) << "row " << y << " is not unfiltered";
        for (int x = 0; x < width; ++x) EXPECT_EQ(rows[y * (width + 1) + 1 + x], pixels[y * width + x]);
    }
}

}  // namespace
}  // namespace askalot
