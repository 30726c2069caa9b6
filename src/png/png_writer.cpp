/*
 * Builds a PNG file in memory as a signature followed by chunks. The indexed encoder flattens its
 * palette to bytes and passes everything on to the general one, which writes the header, the
 * palette if there is one, the compressed rows and the end mark. The whole image is compressed in
 * one go, so the raw rows and the packed data are both held in memory.
 */
#include "png/png_writer.h"

#include <stdexcept>
#include <string_view>
#include <zlib.h>

namespace askalot {
namespace {

constexpr uint8_t kSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
constexpr uint8_t kBitDepth = 8;
constexpr uint8_t kNoFilter = 0;

// PNG stores its integers with the highest byte first: 640 becomes 00 00 02 80.
void putBigEndian(std::vector<uint8_t>& out, uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<uint8_t>(value >> shift));
}

// Length, type, data and the CRC over type and data.
void putChunk(std::vector<uint8_t>& out, std::string_view type, std::span<const uint8_t> data) {
    putBigEndian(out, static_cast<uint32_t>(data.size()));
    // The CRC starts here, leaving out the length just written.
    const std::size_t typeStart = out.size();
    out.insert(out.end(), type.begin(), type.end());
    out.insert(out.end(), data.begin(), data.end());
    const uLong crc = crc32(0L, out.data() + typeStart, static_cast<uInt>(out.size() - typeStart));
    putBigEndian(out, static_cast<uint32_t>(crc));
}

std::vector<uint8_t> compressed(const std::vector<uint8_t>& raw) {
    // compressBound gives the worst case, so one call is enough. compress2 then replaces size with
    // the bytes really written, and the resize below cuts off the rest.
    uLongf size = compressBound(static_cast<uLong>(raw.size()));
    std::vector<uint8_t> out(size);
    if (compress2(out.data(), &size, raw.data(), static_cast<uLong>(raw.size()), Z_DEFAULT_COMPRESSION) != Z_OK) {
        throw std::runtime_error("zlib could not compress an image");
    }
    out.resize(size);
    return out;
}

}  // namespace

std::vector<uint8_t> encodePng(int width, int height, PngColour colour, std::span<const uint8_t> pixels,
                               std::span<const uint8_t> plte) {
    std::vector<uint8_t> png(std::begin(kSignature), std::end(kSignature));

    std::vector<uint8_t> header;
    putBigEndian(header, static_cast<uint32_t>(width));
    putBigEndian(header, static_cast<uint32_t>(height));
    // Deflate, adaptive filters, no interlace.
    header.insert(header.end(), {kBitDepth, static_cast<uint8_t>(colour), 0, 0, 0});
    putChunk(png, "IHDR", header);
    // The palette has to stand before the image data.
    if (colour == PngColour::Indexed) putChunk(png, "PLTE", plte);

    // Every row starts with its filter type.
    const auto rowBytes = static_cast<std::size_t>(width) * (colour == PngColour::Rgba ? 4 : 1);
    std::vector<uint8_t> rows;
    // The extra byte is the filter type: 320 indexed pixels take 321 bytes a row, 320 RGBA pixels
    // 1281.
    rows.reserve((rowBytes + 1) * height);
    for (int y = 0; y < height; ++y) {
        rows.push_back(kNoFilter);
        // subspan does not check its range, so pixels must hold at least rowBytes * height bytes.
        const auto row = pixels.subspan(y * rowBytes, rowBytes);
        rows.insert(rows.end(), row.begin(), row.end());
    }
    putChunk(png, "IDAT", compressed(rows));
    putChunk(png, "IEND", {});
    return png;
}

std::vector<uint8_t> encodeIndexedPng(int width, int height, std::span<const uint8_t> pixels, const Palette& palette) {
    std::vector<uint8_t> levels;
    // Entries keep their register order, because the pixel values are indexes into this table; 256
    // registers give 768 bytes.
    for (const Rgb6& entry : palette) {
        levels.insert(levels.end(), {widenLevel(entry.red), widenLevel(entry.green), widenLevel(entry.blue)});
    }
    return encodePng(width, height, PngColour::Indexed, pixels, levels);
}

}  // namespace askalot
