#include "services/span_fill.h"

#include <vector>

#include "machine/screen.h"

namespace askalot {

namespace {

struct Seed {
    int x;
    int y;
};

// Pushes one seed for every stretch of non-border pixels of row y between left and right.
void seedRow(const Screen& screen, int y, int left, int right, uint8_t border, std::vector<Seed>& seeds) {
    if (y < 0 || y >= screen.height()) return;
    bool inStretch = false;
    for (int x = left; x <= right; ++x) {
        const bool open = screen.pixel(x, y) != border;
        if (open && !inStretch) seeds.push_back({x, y});
        inStretch = open;
    }
}

}  // namespace

void spanFill(Screen& screen, int x, int y, uint8_t paint, uint8_t border) {
    if (!screen.contains(x, y) || screen.pixel(x, y) == border) return;
    // An explicit stack, so the depth of the region costs heap, not the call stack. A span spreads only
    // when it held a pixel not yet painted, so every spread paints at least one pixel and the fill ends.
    std::vector<Seed> seeds{{x, y}};
    while (!seeds.empty()) {
        const Seed seed = seeds.back();
        seeds.pop_back();
        if (screen.pixel(seed.x, seed.y) == border) continue;
        int left = seed.x;
        while (left > 0 && screen.pixel(left - 1, seed.y) != border) --left;
        int right = seed.x;
        while (right + 1 < screen.width() && screen.pixel(right + 1, seed.y) != border) ++right;
        bool allPaint = true;
        for (int i = left; i <= right && allPaint; ++i) allPaint = screen.pixel(i, seed.y) == paint;
        if (allPaint) continue;
        screen.fillRect(left, seed.y, right - left + 1, 1, paint);
        seedRow(screen, seed.y - 1, left, right, border, seeds);
        seedRow(screen, seed.y + 1, left, right, border, seeds);
    }
}

}  // namespace askalot
