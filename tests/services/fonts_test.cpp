#include "services/fonts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>
#include <vector>

namespace askalot {
namespace {

constexpr int kCellHeights[] = {8, 16};

std::vector<uint8_t> rowsOf(uint8_t ch, int cellHeight) {
    std::span<const uint8_t> rows = glyph(ch, cellHeight);
    return {rows.begin(), rows.end()};
}

bool isBlank(uint8_t ch, int cellHeight) {
    std::span<const uint8_t> rows = glyph(ch, cellHeight);
    return std::all_of(rows.begin(), rows.end(), [](uint8_t row) { return row == 0; });
}

TEST(Fonts, OnlyTheSpacesAreBlankAndEveryOtherByteHasAGlyphOfItsOwn) {
    for (int height : kCellHeights) {
        std::set<std::vector<uint8_t>> seen;
        for (int ch = 0; ch < 256; ++ch) {
            uint8_t byte = static_cast<uint8_t>(ch);
            bool space = ch == 0 || ch == ' ' || ch == 0xFF;
            EXPECT_EQ(isBlank(byte, height), space) << "byte " << ch << ", cell height " << height;
            if (!space) {
                EXPECT_TRUE(seen.insert(rowsOf(byte, height)).second) << "byte " << ch << " repeats a glyph";
            }
        }
    }
}

// The VGA 'A' in each size: the 8x8 one is the font's own design, not the 8x16 one squashed.
TEST(Fonts, DrawTheVgaLetterA) {
    EXPECT_EQ(rowsOf('A', 8), (std::vector<uint8_t>{0x30, 0x78, 0xCC, 0xCC, 0xFC, 0xCC, 0xCC, 0x00}));
    EXPECT_EQ(rowsOf('A', 16), (std::vector<uint8_t>{0x00, 0x00, 0x10, 0x38, 0x6C, 0xC6, 0xC6, 0xFE, 0xC6, 0xC6, 0xC6,
                                                     0xC6, 0x00, 0x00, 0x00, 0x00}));
}

TEST(Fonts, FullBlockFillsTheCell) {
    for (int height : kCellHeights) {
        EXPECT_EQ(rowsOf(0xDB, height), std::vector<uint8_t>(static_cast<std::size_t>(height), 0xFF));
    }
}

TEST(Fonts, HorizontalLineIsOneOrTwoFullRowsIn8x8) {
    std::vector<uint8_t> rows = rowsOf(0xC4, 8);
    long full = std::count(rows.begin(), rows.end(), 0xFF);
    EXPECT_TRUE(full == 1 || full == 2) << full << " full rows";
    EXPECT_EQ(full + std::count(rows.begin(), rows.end(), 0x00), 8) << "a row is partly drawn";
}

// Which way each box-drawing piece reaches the cell edges: 0 not, 1 with a single line, 2 a double one.
struct BoxPiece {
    uint8_t ch;
    int up, down, left, right;
};

constexpr BoxPiece kBoxPieces[] = {
    {0xB3, 1, 1, 0, 0}, {0xB4, 1, 1, 1, 0}, {0xB5, 1, 1, 2, 0}, {0xB6, 2, 2, 1, 0}, {0xB7, 0, 2, 1, 0},
    {0xB8, 0, 1, 2, 0}, {0xB9, 2, 2, 2, 0}, {0xBA, 2, 2, 0, 0}, {0xBB, 0, 2, 2, 0}, {0xBC, 2, 0, 2, 0},
    {0xBD, 2, 0, 1, 0}, {0xBE, 1, 0, 2, 0}, {0xBF, 0, 1, 1, 0}, {0xC0, 1, 0, 0, 1}, {0xC1, 1, 0, 1, 1},
    {0xC2, 0, 1, 1, 1}, {0xC3, 1, 1, 0, 1}, {0xC4, 0, 0, 1, 1}, {0xC5, 1, 1, 1, 1}, {0xC6, 1, 1, 0, 2},
    {0xC7, 2, 2, 0, 1}, {0xC8, 2, 0, 0, 2}, {0xC9, 0, 2, 0, 2}, {0xCA, 2, 0, 2, 2}, {0xCB, 0, 2, 2, 2},
    {0xCC, 2, 2, 0, 2}, {0xCD, 0, 0, 2, 2}, {0xCE, 2, 2, 2, 2}, {0xCF, 1, 0, 2, 2}, {0xD0, 2, 0, 1, 1},
    {0xD1, 0, 1, 2, 2}, {0xD2, 0, 2, 1, 1}, {0xD3, 2, 0, 0, 1}, {0xD4, 1, 0, 0, 2}, {0xD5, 0, 1, 0, 2},
    {0xD6, 0, 2, 0, 1}, {0xD7, 2, 2, 1, 1}, {0xD8, 1, 1, 2, 2}, {0xD9, 1, 0, 1, 0}, {0xDA, 0, 1, 0, 1},
};

// Pixels of one column, top to bottom, as bits.
unsigned columnOf(const std::vector<uint8_t>& rows, int column) {
    unsigned bits = 0;
    for (uint8_t row : rows) bits = bits << 1 | ((row >> (7 - column)) & 1);
    return bits;
}

// Each piece meets its neighbours: where it reaches an edge it does so exactly as the straight line of
// that kind does, so boxes join without gaps or steps; where it does not, that edge is empty.
TEST(Fonts, BoxDrawingPiecesJoinAtTheCellEdges) {
    for (int height : kCellHeights) {
        const std::array<uint8_t, 3> vertical = {0x00, rowsOf(0xB3, height)[0], rowsOf(0xBA, height)[0]};
        const std::array<unsigned, 3> horizontal = {0, columnOf(rowsOf(0xC4, height), 0),
                                                    columnOf(rowsOf(0xCD, height), 0)};
        for (const BoxPiece& piece : kBoxPieces) {
            std::vector<uint8_t> rows = rowsOf(piece.ch, height);
            SCOPED_TRACE(testing::Message() << "byte " << int{piece.ch} << ", cell height " << height);
            EXPECT_EQ(rows.front(), vertical[piece.up]);
            EXPECT_EQ(rows.back(), vertical[piece.down]);
            EXPECT_EQ(columnOf(rows, 0), horizontal[piece.left]);
            EXPECT_EQ(columnOf(rows, 7), horizontal[piece.right]);
        }
    }
}

TEST(Fonts, VerticalLineRunsThroughEveryRow) {
    for (int height : kCellHeights) {
        for (uint8_t row : rowsOf(0xB3, height)) EXPECT_NE(row, 0) << "cell height " << height;
    }
}

}  // namespace
}  // namespace askalot
