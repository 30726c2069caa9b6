/*
 * Encodes a tiny picture, splits the PNG into its chunks and inflates the pixel data with zlib, so
 * the header and every pixel byte are checked without a PNG decoder.
 */
#include "tools/rgba_png.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <zlib.h>

#include "support/png_chunks.h"

namespace askalot {
namespace {

using testing::bigEndian;
using testing::chunksOf;

TEST(RgbaPng, WritesFourChannelRowsThatDecodeBack) {
    constexpr int width = 3;
    constexpr int height = 2;
    RgbaImage image{width, height, std::vector<uint8_t>(width * height * 4)};
    // The 24 bytes run from 1 to 254 without a repeat, so a swapped or shifted byte shows.
    for (std::size_t i = 0; i < image.pixels.size(); ++i) image.pixels[i] = static_cast<uint8_t>(i * 11 + 1);

    auto chunks = chunksOf(encodeRgbaPng(image));

    const std::vector<uint8_t>& header = chunks["IHDR"];
    ASSERT_EQ(header.size(), 13u);
    EXPECT_EQ(bigEndian(&header[0]), uint32_t{width});
    EXPECT_EQ(bigEndian(&header[4]), uint32_t{height});
    // Bit depth 8, colour type 6 (RGB with alpha), then the standard compression and filter
    // methods and no interlacing.
    EXPECT_EQ(std::vector<uint8_t>(header.begin() + 8, header.end()), (std::vector<uint8_t>{8, 6, 0, 0, 0}));
    EXPECT_EQ(chunks.count("PLTE"), 0u);

    // Each row is a filter byte and 12 pixel bytes, 13 in all.
    constexpr std::size_t rowBytes = width * 4 + 1;
    std::vector<uint8_t> rows(rowBytes * height);
    // uncompress reads the room available from `size` and writes back the length it produced.
    uLongf size = rows.size();
    const std::vector<uint8_t>& data = chunks["IDAT"];
    ASSERT_EQ(uncompress(rows.data(), &size, data.data(), data.size()), Z_OK);
    ASSERT_EQ(size, rows.size());
    for (int y = 0; y < height; ++y) {
        EXPECT_EQ(rows[y * rowBytes], 0) << "row " << y << " is not unfiltered";
        for (std::size_t i = 0; i < width * 4; ++i) {
            EXPECT_EQ(rows[y * rowBytes + 1 + i], image.pixels[y * width * 4 + i]) << "row " << y << " byte " << i;
        }
    }
}

}  // namespace
}  // namespace askalot
