/*
 * Checks spanFill in two ways: against small pictures worked out by hand, and against a plain
 * flood on random ones. Pictures are written as text, put on a Screen by show, filled there and
 * turned back into text by read, so that before and after can be compared as strings. The flood
 * serves as the reference because it visits single pixels and has no spans to get wrong.
 */
#include "services/span_fill.h"

#include <gtest/gtest.h>

#include <queue>
#include <random>
#include <string>
#include <vector>

#include "machine/screen.h"

namespace askalot {
namespace {

// A picture is rows of digits, one colour index a pixel.
using Picture = std::vector<std::string>;

// Gives the screen the size of the picture, so its edges are the edges of the fill. The width
// comes from the first row, so a picture needs at least one row and all its rows the same length.
void show(Screen& screen, const Picture& picture) {
    screen.reset(13, static_cast<int>(picture[0].size()), static_cast<int>(picture.size()));
    for (int y = 0; y < screen.height(); ++y) {
        for (int x = 0; x < screen.width(); ++x) screen.plot(x, y, static_cast<uint8_t>(picture[y][x] - '0'));
    }
}

// The reverse of show. Every ? is replaced, and the result is readable for colours 0 to 9, which
// have one digit each.
Picture read(const Screen& screen) {
    Picture picture(static_cast<std::size_t>(screen.height()), std::string(screen.width(), '?'));
    for (int y = 0; y < screen.height(); ++y) {
        for (int x = 0; x < screen.width(); ++x) picture[y][x] = static_cast<char>('0' + screen.pixel(x, y));
    }
    return picture;
}

// The start, the paint and the border are plain numbers here, while the pictures hold digits as
// characters.
struct FillCase {
    const char* name;
    Picture before;
    int x;
    int y;
    uint8_t paint;
    uint8_t border;
    Picture after;
};

// clang-format off
const FillCase kFillCases[] = {
    {"bounded by the border, other colours and the paint colour painted over",
     {"000000", "011110", "012310", "015510", "011110"}, 2, 2, 3, 1,
     {"000000", "011110", "013310", "013310", "011110"}},
    {"start on the border fills nothing", {"0110", "0110"}, 1, 0, 3, 1, {"0110", "0110"}},
    {"start off the screen fills nothing", {"00", "00"}, 2, 0, 3, 1, {"00", "00"}},
    {"no border: the screen edge bounds the fill", {"020", "505"}, 0, 0, 7, 1, {"777", "777"}},
    {"pixels that only touch at a corner do not join", {"0010", "0101", "1000"}, 0, 0, 4, 1,
     {"4410", "4101", "1000"}},
    {"prongs of a comb, reached from below, are filled upwards",
     {"1111111", "1010101", "1010101", "1000001", "1111111"}, 3, 3, 2, 1,
     {"1111111", "1212121", "1212121", "1222221", "1111111"}},
    {"a winding channel is followed back up and down",
     {"0001000", "1101011", "0001000", "0111110", "0000000"}, 0, 0, 6, 1,
     {"6661666", "1161611", "6661666", "6111116", "6666666"}},
    {"paint and border the same colour", {"0000", "0220", "0000"}, 0, 0, 2, 2, {"2222", "2222", "2222"}},
    {"a region already in the paint colour is left as it is", {"3333", "3113"}, 0, 0, 3, 1, {"3333", "3113"}},
    {"a span already all paint colour is not spread from", {"5555", "2222", "5555"}, 0, 2, 2, 1,
     {"5555", "2222", "2222"}},
};
// clang-format on

TEST(SpanFill, FillsTheRegionAroundTheStart) {
    Screen screen;
    // In the first case the fill starts on a 2 and turns the 2, 3 and 5 inside the ring of 1 into
    // 3. In the last one the middle row is already all 2, so the fill stops there and the top row
    // stays 5.
    for (const FillCase& c : kFillCases) {
        show(screen, c.before);
        spanFill(screen, c.x, c.y, c.paint, c.border);
        EXPECT_EQ(read(screen), c.after) << c.name;
    }
}

// Every pixel joined to the start through edges without crossing the border colour.
Picture floodByPixels(Picture picture, int x, int y, char paint, char border) {
    // The picture was passed by value, so painting it here leaves the caller's copy as it was.
    const int width = static_cast<int>(picture[0].size());
    const int height = static_cast<int>(picture.size());
    std::vector<bool> seen(static_cast<std::size_t>(width * height));
    std::queue<std::pair<int, int>> open;
    // The start isn't checked here; like every neighbour it is tested when it leaves the queue.
    open.push({x, y});
    while (!open.empty()) {
        const auto [px, py] = open.front();
        open.pop();
        if (px < 0 || py < 0 || px >= width || py >= height) continue;
        // A painted pixel doesn't count as border unless the two colours are equal, so without the
        // seen marks neighbours would queue each other for ever.
        if (seen[py * width + px] || picture[py][px] == border) continue;
        seen[py * width + px] = true;
        picture[py][px] = paint;
        open.push({px + 1, py});
        open.push({px - 1, py});
        open.push({px, py + 1});
        open.push({px, py - 1});
    }
    return picture;
}

// On pictures without the paint colour the span fill must reach exactly the pixels a pixel-by-pixel flood
// reaches, also when the paint colour is the border colour.
TEST(SpanFill, MatchesAFloodOfSingleCellsOnRandomPictures) {
    Screen screen;
    std::mt19937 random(7);
    for (int round = 0; round < 200; ++round) {
        // Widths from 1 to 40 and heights from 1 to 30 include single rows and columns.
        const int width = 1 + static_cast<int>(random() % 40);
        const int height = 1 + static_cast<int>(random() % 30);
        Picture picture(static_cast<std::size_t>(height), std::string(width, '0'));
        for (auto& row : picture) {
            // Uses colours 0, 1 and 2, with 1 as the border. The paint colour 3 must not occur,
            // since the span fill doesn't spread from a span already painted while the flood would
            // go on through it.
            for (char& pixel : row) pixel = static_cast<char>('0' + random() % 3);
        }
        // The start may fall on a border pixel; then both fills must leave the picture unchanged.
        const int x = static_cast<int>(random() % width);
        const int y = static_cast<int>(random() % height);
        // Odd rounds paint in the border colour 1, even ones in 3.
        const bool paintIsBorder = round % 2 == 1;
        const char paint = paintIsBorder ? '1' : '3';
        show(screen, picture);
        spanFill(screen, x, y, static_cast<uint8_t>(paint - '0'), 1);
        ASSERT_EQ(read(screen), floodByPixels(picture, x, y, paint, '1')) << "round " << round;
    }
}

}  // namespace
}  // namespace askalot
