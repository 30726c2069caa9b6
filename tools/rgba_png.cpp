#include "tools/rgba_png.h"

#include <iterator>
#include <span>
#include <stdexcept>
#include <string_view>

#include <zlib.h>

namespace askalot {
namespace {

constexpr uint8_t kSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
constexpr uint8_t kBitDepth = 8;
constexpr uint8_t kTrueColourWithAlpha = 6;
constexpr uint8_t kNoFilter = 0;
constexpr int kChannels = 4;

void putBigEndian(std::vector<uint8_t>& out, uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<uint8_t>(value >> shift));
}

// Length, type, data and the CRC over type and data.
void putChunk(std::vector<uint8_t>& out, std::string_view type, std::span<const uint8_t> data) {
    putBigEndian(out, static_cast<uint32_t>(data.size()));
    const std::size_t typeStart = out.size();
    out.insert(out.end(), type.begin(), type.end());
    out.insert(out.end(), data.begin(), data.end());
    const uLong crc = crc32(0L, out.data() + typeStart, static_cast<uInt>(out.size() - typeStart));
    putBigEndian(out, static_cast<uint32_t>(crc));
}

std::vector<uint8_t> compressed(const std::vector<uint8_t>& raw) {
    uLongf size = compressBound(static_cast<uLong>(raw.size()));
    std::vector<uint8_t> out(size);
    if (compress2(out.data(), &size, raw.data(), static_cast<uLong>(raw.size()), Z_BEST_COMPRESSION) != Z_OK) {
        throw std::runtime_error("zlib could not compress an icon");
    }
    out.resize(size);
    return out;
}

}  // namespace

std::vector<uint8_t> encodeRgbaPng(const RgbaImage& image) {
    std::vector<uint8_t> png(std::begin(kSignature), std::end(kSignature));

    std::vector<uint8_t> header;
    putBigEndian(header, static_cast<uint32_t>(image.width));
    putBigEndian(header, static_cast<uint32_t>(image.height));
    header.insert(header.end(), {kBitDepth, kTrueColourWithAlpha, 0, 0, 0});  // deflate, adaptive filters, no interlace
    putChunk(png, "IHDR", header);

    // Every row starts with its filter type.
    const auto rowBytes = static_cast<std::size_t>(image.width) * kChannels;
    std::vector<uint8_t> rows;
    rows.reserve((rowBytes + 1) * image.height);
    for (int y = 0; y < image.height; ++y) {
        rows.push_back(kNoFilter);
        const auto row = image.pixels.begin() + static_cast<std::ptrdiff_t>(y * rowBytes);
        rows.insert(rows.end(), row, row + static_cast<std::ptrdiff_t>(rowBytes));
    }
    putChunk(png, "IDAT", compressed(rows));
    putChunk(png, "IEND", {});
    return png;
}

}  // namespace askalot
