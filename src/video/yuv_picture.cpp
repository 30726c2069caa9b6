#include "video/yuv_picture.h"

namespace askalot {
namespace {

// BT.709: Y = 0.2126 R + 0.7152 G + 0.0722 B, scaled to 219 levels above 16; U and V are (B - Y) / 1.8556 and
// (R - Y) / 1.5748, scaled to 224 levels about 128. Coefficients in 65536ths of a level per level of 255.
constexpr int32_t kYr = 11966;  // 0.2126 * 219 / 255 * 65536
constexpr int32_t kYg = 40254;
constexpr int32_t kYb = 4064;
constexpr int32_t kUr = -6596;  // -0.2126 / 1.8556 * 224 / 255 * 65536
constexpr int32_t kUg = -22189;
constexpr int32_t kUb = 28784;  // 0.5 * 224 / 255 * 65536
constexpr int32_t kVr = 28784;
constexpr int32_t kVg = -26145;  // -0.7152 / 1.5748 * 224 / 255 * 65536
constexpr int32_t kVb = -2639;

int32_t red(uint32_t p) { return static_cast<int32_t>(p >> 16 & 0xFF); }
int32_t green(uint32_t p) { return static_cast<int32_t>(p >> 8 & 0xFF); }
int32_t blue(uint32_t p) { return static_cast<int32_t>(p & 0xFF); }

uint8_t luma(uint32_t p) {
    return static_cast<uint8_t>(16 + ((kYr * red(p) + kYg * green(p) + kYb * blue(p) + (1 << 15)) >> 16));
}

// From the sums of a block's four pixels, hence the shift two larger.
uint8_t chroma(int32_t cr, int32_t cg, int32_t cb, int32_t r, int32_t g, int32_t b) {
    return static_cast<uint8_t>(128 + ((cr * r + cg * g + cb * b + (1 << 17)) >> 18));
}

}  // namespace

void convertToYuv420(std::span<const uint32_t> argb, int width, int height, const YuvPlanes& planes) {
    const auto w = static_cast<std::size_t>(width);
    // Most blocks are of one colour, and most such blocks of the colour of the block before.
    uint32_t flat = argb.empty() ? 0 : ~argb[0];
    uint8_t flatY = 0;
    uint8_t flatU = 0;
    uint8_t flatV = 0;
    for (int y = 0; y < height; y += 2) {
        const uint32_t* top = argb.data() + static_cast<std::size_t>(y) * w;
        const uint32_t* bottom = top + w;
        uint8_t* yTop = planes.y + y * planes.yStride;
        uint8_t* yBottom = yTop + planes.yStride;
        uint8_t* u = planes.u + y / 2 * planes.uStride;
        uint8_t* v = planes.v + y / 2 * planes.vStride;
        for (std::size_t x = 0; x < w; x += 2) {
            const uint32_t a = top[x];
            const uint32_t b = top[x + 1];
            const uint32_t c = bottom[x];
            const uint32_t d = bottom[x + 1];
            if (a == b && a == c && a == d) {
                if (a != flat) {
                    flat = a;
                    flatY = luma(a);
                    flatU = chroma(kUr, kUg, kUb, 4 * red(a), 4 * green(a), 4 * blue(a));
                    flatV = chroma(kVr, kVg, kVb, 4 * red(a), 4 * green(a), 4 * blue(a));
                }
                yTop[x] = yTop[x + 1] = yBottom[x] = yBottom[x + 1] = flatY;
                u[x / 2] = flatU;
                v[x / 2] = flatV;
                continue;
            }
            yTop[x] = luma(a);
            yTop[x + 1] = luma(b);
            yBottom[x] = luma(c);
            yBottom[x + 1] = luma(d);
            const int32_t r = red(a) + red(b) + red(c) + red(d);
            const int32_t g = green(a) + green(b) + green(c) + green(d);
            const int32_t bl = blue(a) + blue(b) + blue(c) + blue(d);
            u[x / 2] = chroma(kUr, kUg, kUb, r, g, bl);
            v[x / 2] = chroma(kVr, kVg, kVb, r, g, bl);
        }
    }
}

}  // namespace askalot
