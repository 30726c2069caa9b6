#include "opening/logo_strokes.h"

namespace askalot {

// Each letter is the outline of a block capital with strokes three pixels apart: the outer contour, then
// blind moves to its counters. Rounded letters are cut at 45 degrees. Row one stands on y 30 to 49, x 92 to
// 217; row two on y 123 to 142, x 97 to 213, both centred in the frame.
// clang-format off
const std::array<std::string_view, 10> kLogoStrokes{
    // The paint finds black at the centre, so it fills nothing and only sets the colour. Then B.
    "P2,BL68BU70R9F3D3G2F4D4G3L11U19BR3BD3R5F1D1G2L4U4BD7R5F3D2G1L7U6",
    "BR17BU10R9F3D4G5F7L4H7D7L3U19BR3BD3R5F1D2G2L4U5",  // R
    "BR17BU3R9D3L3D13R3D3L9U3R3U13L3U3",                // I
    "BR15R3F8U8R3D19L3U7H8D15L3U19",                    // N
    "BR20R10F4D11G4L10U19BR3BD3R6F2D9G2L6U13",          // D
    "BR17BU3R3D16R9D3L12U19",                           // L
    "BR30BD19L12U19R12D3L9D5R7D3L7D5R9D3",              // E
    "BL116BD74R6F4D2L3U1H2L4G2D9F2R4E2U1R3D2G4L6H4U11E4",  // C, on the second row
    "BR35R6F4D11G4L6H4U11E4BR1BD3R4F2D9G2L4H2U9E2",      // O
    // T, then the E drawn round from its bottom right corner back to it.
    "BR30BU3R13D3L5D16L3U16L5U3BR46BD19L12U19R12D3L9D5R7D3L7D5R9D3",
};
// clang-format on

}  // namespace askalot
