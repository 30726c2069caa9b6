// GIF files as written here, read back by FFmpeg's decoder: every image's pixels as given, whatever its
// colour table, length and content (the compression's code widths grow and its table fills and starts anew).

#include "video/gif_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <random>

#include "support/video_decoding.h"

namespace askalot {
namespace {

constexpr int kWidth = 4000;
constexpr int kHeight = 4;

GifImage imageOf(int width, int height, int codeSize, const std::function<uint8_t(std::size_t)>& pixel) {
    GifImage image;
    image.width = width;
    image.height = height;
    image.colours.resize(std::size_t{1} << codeSize);
    for (std::size_t i = 0; i < image.colours.size(); ++i) {
        image.colours[i] = static_cast<uint32_t>(i * 0x010203 ^ 0x405060) & 0xFFFFFF;
    }
    image.indexes.resize(static_cast<std::size_t>(width) * height);
    for (std::size_t i = 0; i < image.indexes.size(); ++i) image.indexes[i] = pixel(i);
    return image;
}

TEST(GifFile, EveryImageDecodesAsWritten) {
    std::mt19937 random(7);
    std::vector<GifImage> images;
    // Rows of random pixels of every length up to a few hundred, in two and four colours: the end code comes
    // after every possible state of the code width.
    for (int length = 1; length <= 300; ++length) {
        const int bits = 1 + length % 2;
        images.push_back(imageOf(length, 1, bits, [&](std::size_t) { return random() % (1u << bits); }));
    }
    // Whole images in 256 colours, random (the table fills many times) and of one colour (long strings), and
    // of a few colours in runs.
    images.push_back(imageOf(kWidth, kHeight, 8, [&](std::size_t) { return random() % 256; }));
    images.push_back(imageOf(kWidth, kHeight, 8, [](std::size_t) { return 200; }));
    images.push_back(imageOf(kWidth, kHeight, 3, [](std::size_t i) { return i / 37 % 8; }));
    const std::filesystem::path path = std::filesystem::path(::testing::TempDir()) / "images.gif";
    {
        GifFile file(path, kWidth, kHeight);
        for (const GifImage& image : images) file.add(image, 2);
        file.close();
    }
    std::vector<double> times;
    for (std::size_t i = 0; i < images.size(); ++i) times.push_back(0.02 * static_cast<double>(i) + 0.01);
    const testing::DecodedVideo video = testing::decodeVideo(path, times);
    ASSERT_EQ(video.pictures.size(), images.size());
    for (std::size_t i = 0; i < images.size(); ++i) {
        const GifImage& image = images[i];
        const std::vector<uint8_t>& rgb = video.pictures[i].rgb;
        int wrong = 0;
        for (int y = 0; y < image.height; ++y) {
            for (int x = 0; x < image.width; ++x) {
                const uint32_t colour = image.colours[image.indexes[static_cast<std::size_t>(y * image.width + x)]];
                const uint8_t* got = &rgb[(static_cast<std::size_t>(y) * kWidth + static_cast<std::size_t>(x)) * 3];
                if (got[0] != (colour >> 16 & 0xFF) || got[1] != (colour >> 8 & 0xFF) || got[2] != (colour & 0xFF)) {
                    ++wrong;
                }
            }
        }
        EXPECT_EQ(wrong, 0) << "image " << i << ", " << image.width << " x " << image.height << " in "
                            << image.colours.size() << " colours";
    }
}

}  // namespace
}  // namespace askalot
