#include "tools/rgba_png.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <map>
#include <string>

namespace askalot {
namespace {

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
    while (at + 12 <= png.size()) {
        const uint32_t length = bigEndian(&png[at]);
        const std::string type(png.begin() + static_cast<long>(at) + 4, png.begin() + static_cast<long>(at) + 8);
        const uint8_t* data = &png[at + 8];
        EXPECT_EQ(crc32(0, &png[at + 4], length + 4), bigEndian(data + length)) << type;
        chunks[type].insert(chunks[type].end(), data, data + length);
        last = type;
        at += 12 + length;
    }
    EXPECT_EQ(at, png.size());
    EXPECT_EQ(last, "IEND");
    return chunks;
}

TEST(RgbaPng, WritesFourChannelRowsThatDecodeBack) {
    constexpr int width = 3;
    constexpr int height = 2;
    RgbaImage image{width, height, std::vector<uint8_t>(width * height * 4)};
    for (std::size_t i = 0; i < image.pixels.size(); ++i) image.pixels[i] = static_cast<uint8_t>(i * 11 + 1);

    auto chunks = chunksOf(encodeRgbaPng(image));

    const std::vector<uint8_t>& header = chunks["IHDR"];
    ASSERT_EQ(header.size(), 13u);
    EXPECT_EQ(bigEndian(&header[0]), uint32_t{width});
    EXPECT_EQ(bigEndian(&header[4]), uint32_t{height});
    EXPECT_EQ(std::vector<uint8_t>(header.begin() + 8, header.end()), (std::vector<uint8_t>{8, 6, 0, 0, 0}));
    EXPECT_EQ(chunks.count("PLTE"), 0u);

    constexpr std::size_t rowBytes = width * 4 + 1;
    std::vector<uint8_t> rows(rowBytes * height);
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
