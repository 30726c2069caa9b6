#include "video/gif_canvas.h"

#include <algorithm>
#include <bit>

namespace askalot {
namespace {

constexpr uint32_t kRgb = 0xFFFFFF;
constexpr int kNoIndex = -1;

struct Rectangle {
    int left, top, right, bottom;  // right and bottom just outside
};

// A colour table for the colours of the image's pixels, each once, in the order they come.
class ColourTable {
public:
    explicit ColourTable(const std::array<uint32_t, 256>& colours) : colours_(colours) { localOf_.fill(kNoIndex); }
    // The table's index for the colour of picture index `index`.
    uint8_t indexOf(uint8_t index) {
        if (localOf_[index] == kNoIndex) {
            const uint32_t colour = colours_[index] & kRgb;
            const auto known = std::find(table_.begin(), table_.end(), colour);
            localOf_[index] = static_cast<int>(known - table_.begin());
            if (known == table_.end()) table_.push_back(colour);
        }
        return static_cast<uint8_t>(localOf_[index]);
    }
    std::size_t size() const { return table_.size(); }
    // The table padded to a power of two, with `extra` more entries first.
    std::vector<uint32_t> padded(std::size_t extra) const {
        std::vector<uint32_t> table = table_;
        table.resize(std::max<std::size_t>(2, std::bit_ceil(table.size() + extra)), 0);
        return table;
    }

private:
    const std::array<uint32_t, 256>& colours_;
    std::array<int, 256> localOf_{};
    std::vector<uint32_t> table_;
};

}  // namespace

int GifImage::minimumCodeSize() const { return std::max(2, static_cast<int>(std::bit_width(colours.size())) - 1); }

GifCanvas::GifCanvas(int width, int height)
    : width_(width), height_(height), shown_(static_cast<std::size_t>(width) * height, 0) {}

std::optional<GifImage> GifCanvas::change(std::span<const uint8_t> picture, const std::array<uint32_t, 256>& colours) {
    const auto width = static_cast<std::size_t>(width_);
    const auto changedAt = [&](std::size_t at) { return (colours[picture[at]] & kRgb) != shown_[at]; };
    Rectangle changed{width_, height_, 0, 0};
    if (blank_) {
        changed = {0, 0, width_, height_};
    } else {
        for (int y = 0; y < height_; ++y) {
            const std::size_t row = static_cast<std::size_t>(y) * width;
            int x = 0;
            while (x < width_ && !changedAt(row + static_cast<std::size_t>(x))) ++x;
            if (x == width_) continue;
            int last = width_ - 1;
            while (!changedAt(row + static_cast<std::size_t>(last))) --last;
            changed = {std::min(changed.left, x), std::min(changed.top, y), std::max(changed.right, last + 1), y + 1};
        }
        if (changed.right <= changed.left) return std::nullopt;
    }

    GifImage image;
    image.left = changed.left;
    image.top = changed.top;
    image.width = changed.right - changed.left;
    image.height = changed.bottom - changed.top;
    image.indexes.resize(static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height));
    // The colours the changed pixels bring. Fewer than 256 leave an index for the pixels that stay; with all
    // 256 the table holds every colour the picture has, and so those of the pixels that stay too.
    ColourTable table(colours);
    for (int y = changed.top; y < changed.bottom; ++y) {
        for (int x = changed.left; x < changed.right; ++x) {
            const std::size_t at = static_cast<std::size_t>(y) * width + static_cast<std::size_t>(x);
            if (blank_ || changedAt(at)) table.indexOf(picture[at]);
        }
    }
    const bool withTransparency = !blank_ && table.size() < 256;
    if (withTransparency) image.transparent = static_cast<uint8_t>(table.size());
    std::size_t out = 0;
    for (int y = changed.top; y < changed.bottom; ++y) {
        for (int x = changed.left; x < changed.right; ++x, ++out) {
            const std::size_t at = static_cast<std::size_t>(y) * width + static_cast<std::size_t>(x);
            const bool stays = !blank_ && !changedAt(at);
            image.indexes[out] = stays && withTransparency ? *image.transparent : table.indexOf(picture[at]);
            shown_[at] = colours[picture[at]] & kRgb;
        }
    }
    image.colours = table.padded(withTransparency ? 1 : 0);
    blank_ = false;
    return image;
}

GifImage GifCanvas::unchanged() const {
    GifImage image;
    image.width = 1;
    image.height = 1;
    image.colours = {shown_[0], 0};
    image.indexes = {0};
    return image;
}

}  // namespace askalot
