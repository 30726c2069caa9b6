// Any text as a draw string: the reader must walk it to its end or its first fault, and drawing it on a
// screen must stay on the screen's pixels and finish, whatever the moves and fills ask for.
//
// The first byte picks the mode (7, 12 or 13); the rest is the draw string.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string_view>

#include "machine/screen.h"
#include "services/draw_string.h"
#include "services/graphics_screen.h"
#include "services/text_screen.h"

namespace {

using askalot::DrawStep;

constexpr int kModes[] = {7, 12, 13};
constexpr int kLongestMove = 9999;  // four digits

// A broken promise is a finding: say which, and stop so that the fuzzer keeps the input.
void require(bool condition, const char* promise) {
    if (condition) return;
    std::fprintf(stderr, "broken: %s\n", promise);
    std::abort();
}

void checkReader(std::string_view text) {
    askalot::DrawStringReader reader(text);
    std::size_t steps = 0;
    while (const auto step = reader.next()) {
        // Every step takes at least one character, so the reader cannot stand still.
        require(++steps <= text.size(), "a step for every character at most");
        switch (step->kind) {
            case DrawStep::Kind::Move:
                require(std::abs(step->first) <= kLongestMove && std::abs(step->second) <= kLongestMove,
                        "a move of four digits at most");
                require(step->first == 0 || step->second == 0 || std::abs(step->first) == std::abs(step->second),
                        "a move in one of the eight directions");
                break;
            case DrawStep::Kind::Paint:
                require(step->first >= 0 && step->first <= 255 && step->second >= 0 && step->second <= 255,
                        "paint and border are colour indexes");
                break;
            case DrawStep::Kind::Blind: break;
        }
    }
    if (const auto& fault = reader.fault()) require(fault->position <= text.size(), "a fault inside the string");
    require(!reader.next(), "nothing after the end or a fault");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
    checkReader(text);

    askalot::Screen screen;
    askalot::TextScreen textScreen(screen);
    askalot::GraphicsScreen graphics(screen, textScreen);
    graphics.setMode(kModes[data[0] % std::size(kModes)]);
    graphics.draw(text);
    // The graphics cursor may leave the screen, but only as far as 16 bits reach.
    const askalot::Point last = graphics.lastPoint();
    const auto in16Bits = [](int v) {
        return v >= std::numeric_limits<int16_t>::min() && v <= std::numeric_limits<int16_t>::max();
    };
    require(in16Bits(last.x) && in16Bits(last.y), "the last point in 16 bits");
    require(graphics.drawingColour() >= 0 && graphics.drawingColour() <= 255, "the drawing colour is a colour index");
    return 0;
}
