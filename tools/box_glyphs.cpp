#include "box_glyphs.h"

#include <algorithm>
#include <bit>

namespace askalot {
namespace {

// How each piece's arms run from the centre to the cell edges: 0 none, 1 a single line, 2 a double one.
// Every piece has both upright and crosswise arms, and those of one direction are alike.
struct Piece {
    char32_t codePoint;
    int up, down, left, right;
};

constexpr Piece kPieces[] = {
    {U'┤', 1, 1, 1, 0}, {U'├', 1, 1, 0, 1}, {U'┴', 1, 0, 1, 1}, {U'┬', 0, 1, 1, 1}, {U'┼', 1, 1, 1, 1},
    {U'┐', 0, 1, 1, 0}, {U'└', 1, 0, 0, 1}, {U'┘', 1, 0, 1, 0}, {U'┌', 0, 1, 0, 1}, {U'╡', 1, 1, 2, 0},
    {U'╢', 2, 2, 1, 0}, {U'╖', 0, 2, 1, 0}, {U'╕', 0, 1, 2, 0}, {U'╜', 2, 0, 1, 0}, {U'╛', 1, 0, 2, 0},
    {U'╞', 1, 1, 0, 2}, {U'╟', 2, 2, 0, 1}, {U'╧', 1, 0, 2, 2}, {U'╨', 2, 0, 1, 1}, {U'╤', 0, 1, 2, 2},
    {U'╥', 0, 2, 1, 1}, {U'╙', 2, 0, 0, 1}, {U'╘', 1, 0, 0, 2}, {U'╒', 0, 1, 0, 2}, {U'╓', 0, 2, 0, 1},
    {U'╫', 2, 2, 1, 1}, {U'╪', 1, 1, 2, 2},
};

struct Rows {
    int first, last;
};

// The column masks of a vertical line's strokes, left to right, if every row of the glyph is alike.
std::vector<uint8_t> verticalStrokes(std::span<const uint8_t> glyph) {
    if (glyph.empty() || !std::all_of(glyph.begin(), glyph.end(), [&](uint8_t row) { return row == glyph[0]; })) {
        return {};
    }
    std::vector<uint8_t> strokes;
    for (int column = 0; column < 8; ++column) {
        uint8_t bit = static_cast<uint8_t>(0x80 >> column);
        if (!(glyph[0] & bit)) continue;
        if (column > 0 && (glyph[0] & bit << 1)) {
            strokes.back() |= bit;
        } else {
            strokes.push_back(bit);
        }
    }
    return strokes;
}

// The row runs of a horizontal line's strokes, top to bottom, if every row is either full or empty.
std::vector<Rows> horizontalStrokes(std::span<const uint8_t> glyph) {
    std::vector<Rows> strokes;
    for (int row = 0; row < static_cast<int>(glyph.size()); ++row) {
        if (glyph[row] == 0) continue;
        if (glyph[row] != 0xFF) return {};
        if (row > 0 && glyph[row - 1] == 0xFF) {
            strokes.back().last = row;
        } else {
            strokes.push_back({row, row});
        }
    }
    return strokes;
}

int firstColumn(uint8_t mask) { return std::countl_zero(mask); }
int lastColumn(uint8_t mask) { return 7 - std::countr_zero(mask); }
uint8_t columns(int first, int last) { return static_cast<uint8_t>((0xFF >> first) & (0xFF << (7 - last))); }

}  // namespace

std::vector<uint8_t> composeBoxGlyph(char32_t codePoint, const PsfFont& font) {
    const Piece* piece =
        std::find_if(std::begin(kPieces), std::end(kPieces), [&](const Piece& p) { return p.codePoint == codePoint; });
    if (piece == std::end(kPieces)) return {};
    const std::vector<uint8_t> vertical[] = {verticalStrokes(font.find(U'│')), verticalStrokes(font.find(U'║'))};
    const std::vector<Rows> horizontal[] = {horizontalStrokes(font.find(U'─')), horizontalStrokes(font.find(U'═'))};
    for (std::size_t lines = 1; lines <= 2; ++lines) {
        if (vertical[lines - 1].size() != lines || horizontal[lines - 1].size() != lines) return {};
    }

    std::vector<uint8_t> glyph(static_cast<std::size_t>(font.height), 0);
    bool throughVertically = piece->up && piece->down;
    bool throughHorizontally = piece->left && piece->right;
    const std::vector<uint8_t>& uprights = vertical[std::max(piece->up, piece->down) - 1];
    const std::vector<Rows>& crossbars = horizontal[std::max(piece->left, piece->right) - 1];
    // A line that goes on through the centre stops the lines that end on it at its near stroke; one that
    // turns or ends there is capped by them at its far stroke.
    Rows rows{0, font.height - 1};
    if (!piece->down) rows.last = throughHorizontally ? crossbars.front().last : crossbars.back().last;
    if (!piece->up) rows.first = throughHorizontally ? crossbars.back().first : crossbars.front().first;
    int first = piece->left ? 0 : throughVertically ? firstColumn(uprights.back()) : firstColumn(uprights.front());
    int last = piece->right ? 7 : throughVertically ? lastColumn(uprights.front()) : lastColumn(uprights.back());
    for (uint8_t stroke : uprights) {
        for (int row = rows.first; row <= rows.last; ++row) glyph[row] |= stroke;
    }
    for (const Rows& stroke : crossbars) {
        for (int row = stroke.first; row <= stroke.last; ++row) glyph[row] |= columns(first, last);
    }
    return glyph;
}

}  // namespace askalot
