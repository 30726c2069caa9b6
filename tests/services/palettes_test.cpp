/*
 * Compares chosen registers of the default palette with known levels, so that a slip in any of the
 * checked parts of the table shows up.
 */
#include "services/palettes.h"

#include <gtest/gtest.h>

namespace askalot {
namespace {

// A register number and its expected levels for red, green and blue, each from 0 to 63.
struct KnownRegister {
    int index;
    Rgb6 levels;
};

// Registers of the VGA default palette as the hardware loads them, from every part of the table.
// clang-format off
constexpr KnownRegister kKnownRegisters[] = {
    {0, {0, 0, 0}},       {6, {42, 21, 0}},     {9, {21, 21, 63}},    {15, {63, 63, 63}},   {16, {0, 0, 0}},
    {23, {24, 24, 24}},   {31, {63, 63, 63}},   {32, {0, 0, 63}},     {33, {16, 0, 63}},    {34, {31, 0, 63}},
    {35, {47, 0, 63}},    {36, {63, 0, 63}},    {37, {63, 0, 47}},    {40, {63, 0, 0}},     {44, {63, 63, 0}},
    {48, {0, 63, 0}},     {52, {0, 63, 63}},    {53, {0, 47, 63}},    {55, {0, 16, 63}},    {56, {31, 31, 63}},
    {57, {39, 31, 63}},   {81, {49, 45, 63}},   {83, {58, 45, 63}},   {104, {0, 0, 28}},    {129, {17, 14, 28}},
    {131, {24, 14, 28}},  {152, {20, 20, 28}},  {176, {0, 0, 16}},    {201, {10, 8, 16}},   {225, {12, 11, 16}},
    {227, {15, 11, 16}},  {229, {16, 11, 15}},  {247, {11, 12, 16}},  {248, {0, 0, 0}},    {255, {0, 0, 0}},
};
// clang-format on

TEST(VgaDefaultPalette, HoldsTheKnownRegisters) {
    // A reference is enough, since the palette is only read, and EXPECT rather than ASSERT lets
    // one run report every wrong register.
    const Palette& palette = vgaDefaultPalette();
    for (const KnownRegister& known : kKnownRegisters) {
        const Rgb6& got = palette[static_cast<std::size_t>(known.index)];
        // The levels are turned into int so that a failure prints them as numbers.
        EXPECT_EQ(got, known.levels) << "register " << known.index << " is (" << int{got.red} << "," << int{got.green}
                                     << "," << int{got.blue} << ")";
    }
}

}  // namespace
}  // namespace askalot
