#include "row_squash.h"

#include <bit>
#include <tuple>

namespace askalot {

std::vector<uint8_t> squashRows(std::span<const uint8_t> glyph, std::size_t height) {
    std::vector<uint8_t> rows(glyph.begin(), glyph.end());
    std::vector<int> merged(rows.size(), 1);  // how many of the glyph's rows each row holds
    while (rows.size() > height) {
        // Fewest differing pixels first, then the pair holding the fewest rows, then the topmost.
        auto cost = [&](std::size_t i) {
            return std::tuple(std::popcount(static_cast<uint8_t>(rows[i] ^ rows[i + 1])), merged[i] + merged[i + 1]);
        };
        std::size_t best = 0;
        for (std::size_t i = 1; i + 1 < rows.size(); ++i) {
            if (cost(i) < cost(best)) best = i;
        }
        rows[best] |= rows[best + 1];
        merged[best] += merged[best + 1];
        rows.erase(rows.begin() + static_cast<std::ptrdiff_t>(best) + 1);
        merged.erase(merged.begin() + static_cast<std::ptrdiff_t>(best) + 1);
    }
    return rows;
}

}  // namespace askalot
