#pragma once
// What a GIF's viewer shows after the images so far, and the image that turns it into the next picture: the
// rectangle that changed, over a colour table of just the colours it needs, each exact. Where the table has
// room, the pixels inside it that stay as they were are transparent, which the compression packs to little.

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace askalot {

struct GifImage {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    std::vector<uint32_t> colours;       // 0xRRGGBB of each index: 2, 4, ... or 256 of them
    std::optional<uint8_t> transparent;  // the index that leaves the pixel below as it was
    std::vector<uint8_t> indexes;        // width x height, row by row
    int minimumCodeSize() const;         // for the compression: the bits of the colour table's indexes, 2 at least
};

class GifCanvas {
public:
    GifCanvas(int width, int height);

    // `picture` holds width x height colour indexes, row by row, and `colours` the 0xRRGGBB of each index
    // (anything above is ignored). The image that shows it; the first covers the whole canvas. Nothing when
    // every pixel already shows its colour.
    std::optional<GifImage> change(std::span<const uint8_t> picture, const std::array<uint32_t, 256>& colours);
    // An image of one pixel that changes nothing: it lets the picture show on past the longest delay.
    GifImage unchanged() const;

private:
    int width_;
    int height_;
    std::vector<uint32_t> shown_;  // 0xRRGGBB
    bool blank_ = true;            // nothing shown yet
};

}  // namespace askalot
