#include "runner/yuv_picture.h"

namespace askalot {
namespace {

// BT.709: Y = 0.2126 R + 0.7152 G + 0.0722 B, scaled to 219 levels above 16; U and V are (B - Y) / 1.8556 and
// (R - Y) / 1.5748, scaled to 224 levels about 128. Coefficients in 65536ths of a level per level of 255.
constexpr int64_t kYr = 11966;  // 0.2126 * 219 / 255 * 65536
constexpr int64_t kYg = 40254;
constexpr int64_t kYb = 4064;
constexpr int64_t kUr = -6596;  // -0.2126 / 1.8556 * 224 / 255 * 65536
constexpr int64_t kUg = -22189;
constexpr int64_t kUb = 28784;  // 0.5 * 224 / 255 * 65536
constexpr int64_t kVr = 28784;
constexpr int64_t kVg = -26145;  // -0.7152 / 1.5748 * 224 / 255 * 65536
constexpr int64_t kVb = -2639;
constexpr int64_t kHalf = 1 << 15;

int red(uint32_t p) { return static_cast<int>(p >> 16 & 0xFF); }
int green(uint32_t p) { return static_cast<int>(p >> 8 & 0xFF); }
int blue(uint32_t p) { return static_cast<int>(p & 0xFF); }

uint8_t level(int64_t scaled, int offset, int shift) {
    return static_cast<uint8_t>(offset + ((scaled + (kHalf << (shift - 16))) >> shift));
}

}  // namespace

void convertToYuv420(std::span<const uint32_t> argb, int width, int height, const YuvPlanes& planes) {
    const auto w = static_cast<std::size_t>(width);
    for (int y = 0; y < height; y += 2) {
        const uint32_t* top = argb.data() + static_cast<std::size_t>(y) * w;
        const uint32_t* bottom = top + w;
        uint8_t* yTop = planes.y + y * planes.yStride;
        uint8_t* yBottom = yTop + planes.yStride;
        uint8_t* u = planes.u + y / 2 * planes.uStride;
        uint8_t* v = planes.v + y / 2 * planes.vStride;
        for (std::size_t x = 0; x < w; x += 2) {
            const uint32_t block[] = {top[x], top[x + 1], bottom[x], bottom[x + 1]};
            uint8_t* lumas[] = {yTop + x, yTop + x + 1, yBottom + x, yBottom + x + 1};
            int64_t r = 0;
            int64_t g = 0;
            int64_t b = 0;
            for (int i = 0; i < 4; ++i) {
                *lumas[i] = level(kYr * red(block[i]) + kYg * green(block[i]) + kYb * blue(block[i]), 16, 16);
                r += red(block[i]);
                g += green(block[i]);
                b += blue(block[i]);
            }
            // The sums of four make the shift two larger.
            u[x / 2] = level(kUr * r + kUg * g + kUb * b, 128, 18);
            v[x / 2] = level(kVr * r + kVg * g + kVb * b, 128, 18);
        }
    }
}

}  // namespace askalot
