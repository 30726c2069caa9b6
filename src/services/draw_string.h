#pragma once
// The reader of the draw-string language: turns a draw string into its steps, one at a time, and stops
// at the first fault. It knows nothing of the screen, so any text can be fed to it.
//
//   U D L R n   move up, down, left, right        E F G H n   move up-right, down-right, down-left, up-left
//   B           the next move does not draw        P p,b       paint colour p, fill up to border colour b
//
// Letters count in either case; blanks and tabs are skipped anywhere, also between digits. A number is an
// optional sign and one to four digits; a move without one goes 1 pixel. A P without a border fills to 0.

#include <cstddef>
#include <optional>
#include <string_view>

namespace askalot {

struct DrawStep {
    enum class Kind { Move, Blind, Paint };
    Kind kind = Kind::Move;
    // Move: the offset; Paint: the paint colour and the border colour.
    int first = 0;
    int second = 0;
    friend bool operator==(const DrawStep&, const DrawStep&) = default;
};

struct DrawStringFault {
    std::string_view what;
    std::size_t position = 0;  // of the character where the fault was found
};

class DrawStringReader {
public:
    explicit DrawStringReader(std::string_view text) : text_(text) {}

    // The next step; nothing at the end of the string or at a fault.
    std::optional<DrawStep> next();
    const std::optional<DrawStringFault>& fault() const { return fault_; }

private:
    void skipBlanks();
    bool atDigitOrSign();
    std::optional<int> readNumber();
    std::optional<int> readColour();
    std::optional<DrawStep> readMove(int dx, int dy);
    std::optional<DrawStep> readPaint();
    std::nullopt_t fail(std::string_view what);

    std::string_view text_;
    std::size_t position_ = 0;
    std::optional<DrawStringFault> fault_;
};

}  // namespace askalot
