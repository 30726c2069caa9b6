#include "services/fonts.h"

namespace askalot {

// Generated at build time by tools/bake_font.
extern const uint8_t kFont8x16[256 * 16];
extern const uint8_t kFont8x8[256 * 8];

std::span<const uint8_t> glyph(uint8_t ch, int cellHeight) {
    if (cellHeight == 8) return {&kFont8x8[ch * 8], 8};
    return {&kFont8x16[ch * 16], 16};
}

}  // namespace askalot
