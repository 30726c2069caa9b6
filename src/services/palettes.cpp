#include "services/palettes.h"

namespace askalot {

namespace {

// clang-format off
constexpr std::array<Rgb6, 16> kStandardColours{{
    {0, 0, 0}, {0, 0, 42}, {0, 42, 0}, {0, 42, 42}, {42, 0, 0}, {42, 0, 42}, {42, 21, 0}, {42, 42, 42},
    {21, 21, 21}, {21, 21, 63}, {21, 63, 21}, {21, 63, 63}, {63, 21, 21}, {63, 21, 63}, {63, 63, 21}, {63, 63, 63},
}};
// clang-format on

constexpr std::array<uint8_t, 16> kGreyRamp{0, 5, 8, 11, 14, 17, 20, 24, 28, 32, 36, 40, 45, 50, 56, 63};

// One run of 24 hues: the brightest level and the level the other channels sink to (higher is paler).
struct HueRun {
    int high;
    int low;
};

// Three brightnesses, each at full, medium and low saturation.
// clang-format off
constexpr std::array<HueRun, 9> kHueRuns{{
    {63, 0}, {63, 31}, {63, 45}, {28, 0}, {28, 14}, {28, 20}, {16, 0}, {16, 8}, {16, 11},
}};
// clang-format on

constexpr int kHuesPerRun = 24;
constexpr int kFirstHueRegister = 32;

// The level of one channel at position p of the wheel, counted from where that channel starts to rise:
// it climbs in four steps to the high level, holds for eight hues, falls in four and stays low for eight.
// The steps lie a quarter of the way apart, halves rounded down.
constexpr uint8_t wheelLevel(const HueRun& run, int p) {
    const auto step = [&run](int quarters) { return run.low + ((run.high - run.low) * quarters + 1) / 4; };
    if (p < 4) return static_cast<uint8_t>(step(p));
    if (p < 12) return static_cast<uint8_t>(run.high);
    if (p < 16) return static_cast<uint8_t>(step(16 - p));
    return static_cast<uint8_t>(run.low);
}

// Each run walks the wheel from blue through magenta, red, yellow, green and cyan; red starts to rise at
// the first hue, green eight hues later, blue eight after that.
constexpr Rgb6 hue(const HueRun& run, int h) {
    const auto at = [&](int start) { return wheelLevel(run, (h - start + kHuesPerRun) % kHuesPerRun); };
    return {at(0), at(8), at(16)};
}

constexpr Palette buildVgaDefaultPalette() {
    Palette palette{};  // registers 248 to 255 stay black
    for (std::size_t i = 0; i < kStandardColours.size(); ++i) palette[i] = kStandardColours[i];
    for (std::size_t i = 0; i < kGreyRamp.size(); ++i) palette[16 + i] = {kGreyRamp[i], kGreyRamp[i], kGreyRamp[i]};
    for (std::size_t r = 0; r < kHueRuns.size(); ++r) {
        for (int h = 0; h < kHuesPerRun; ++h) {
            palette[kFirstHueRegister + r * kHuesPerRun + h] = hue(kHueRuns[r], h);
        }
    }
    return palette;
}

constexpr Palette kVgaDefaultPalette = buildVgaDefaultPalette();

}  // namespace

const std::array<Rgb6, 16>& standardColours() { return kStandardColours; }

const Palette& vgaDefaultPalette() { return kVgaDefaultPalette; }

}  // namespace askalot
