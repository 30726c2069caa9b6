/*
 * Parses one command per call of next(): the letter selects a move, a blind mark or a paint, and
 * the helpers read its numbers, all advancing the shared position_. A helper that fails records
 * the fault and returns nothing, which its callers pass straight up. From then on next() yields
 * nothing more, so a caller must look at fault() to tell a bad string from a finished one.
 */
#include "services/draw_string.h"

#include <array>

#include "services/ascii.h"

namespace askalot {

namespace {

constexpr int kMaxDigits = 4;
constexpr int kColourCount = 256;

struct Direction {
    char letter;
    int dx;
    int dy;
};

constexpr std::array<Direction, 8> kDirections{{
    {'U', 0, -1},
    {'D', 0, 1},
    {'L', -1, 0},
    {'R', 1, 0},
    {'E', 1, -1},
    {'F', 1, 1},
    {'G', -1, 1},
    {'H', -1, -1},
}};

}  // namespace

std::optional<DrawStep> DrawStringReader::next() {
    if (fault_) return std::nullopt;
    skipBlanks();
    if (position_ >= text_.size()) return std::nullopt;
    const char command = asciiUpper(text_[position_]);
    for (const Direction& direction : kDirections) {
        if (direction.letter == command) {
            ++position_;
            return readMove(direction.dx, direction.dy);
        }
    }
    if (command == 'B') {
        ++position_;
        return DrawStep{DrawStep::Kind::Blind};
    }
    if (command == 'P') {
        ++position_;
        return readPaint();
    }
    return fail("unknown draw command");
}

void DrawStringReader::skipBlanks() {
    while (position_ < text_.size() && isBlank(text_[position_])) ++position_;
}

bool DrawStringReader::atDigitOrSign() {
    skipBlanks();
    if (position_ >= text_.size()) return false;
    const char ch = text_[position_];
    return isAsciiDigit(ch) || ch == '+' || ch == '-';
}

// Call only after atDigitOrSign() has returned true, since the first character is read without a
// bounds check. Blanks may follow the sign and each digit, so "- 1 2" reads as -12.
std::optional<int> DrawStringReader::readNumber() {
    int sign = 1;
    if (text_[position_] == '+' || text_[position_] == '-') {
        sign = text_[position_] == '-' ? -1 : 1;
        ++position_;
        skipBlanks();
    }
    int value = 0;
    int digits = 0;
    while (position_ < text_.size() && isAsciiDigit(text_[position_])) {
        // A fifth digit fails before position_ moves past it, so in "U12345" the fault is at
        // position 5.
        if (++digits > kMaxDigits) return fail("number of more than four digits");
        value = value * 10 + (text_[position_] - '0');
        ++position_;
        skipBlanks();
    }
    if (digits == 0) return fail("sign without digits");
    return sign * value;
}

std::optional<int> DrawStringReader::readColour() {
    const std::size_t start = position_;
    const std::optional<int> colour = readNumber();
    if (colour && (*colour < 0 || *colour >= kColourCount)) {
        // Goes back so that the fault points at the number instead of past it: position 1 for
        // "P300,1".
        position_ = start;
        return fail("colour out of range");
    }
    return colour;
}

std::optional<DrawStep> DrawStringReader::readMove(int dx, int dy) {
    int distance = 1;
    if (atDigitOrSign()) {
        const std::optional<int> number = readNumber();
        if (!number) return std::nullopt;
        distance = *number;
    }
    // A negative number turns the move round: "U-5" gives the offset 0, 5, which is five pixels
    // down.
    return DrawStep{DrawStep::Kind::Move, dx * distance, dy * distance};
}

std::optional<DrawStep> DrawStringReader::readPaint() {
    if (!atDigitOrSign()) return fail("paint colour missing");
    const std::optional<int> paint = readColour();
    if (!paint) return std::nullopt;
    skipBlanks();
    if (position_ >= text_.size() || text_[position_] != ',') return fail("comma missing after the paint colour");
    ++position_;
    int border = 0;  // no border colour given: the fill stops at colour 0
    if (atDigitOrSign()) {
        const std::optional<int> number = readColour();
        if (!number) return std::nullopt;
        border = *number;
    }
    return DrawStep{DrawStep::Kind::Paint, *paint, border};
}

// Returning nullopt lets each reader write "return fail(...)" whatever its optional holds. The
// text is kept as a view, so it must outlive the fault, as the literals passed here do.
std::nullopt_t DrawStringReader::fail(std::string_view what) {
    fault_ = DrawStringFault{what, position_};
    return std::nullopt;
}

}  // namespace askalot
