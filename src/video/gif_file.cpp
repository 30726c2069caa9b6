/*
 * Lays out a GIF byte by byte through one stdio handle. The constructor writes the header and the
 * loop extension, each add() appends a control block, an image descriptor, a colour table and the
 * compressed indexes, and close() ends the file with the trailer. Every byte goes through put(),
 * which throws on a short write. The handle is null after close(), so nothing may be added then.
 */
#include "video/gif_file.h"

#include <array>
#include <bit>
#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

#include "video/gif_lzw.h"
#include "video/plain_file.h"
#include "video/video_failure.h"

namespace askalot {
namespace {

constexpr uint8_t kExtension = 0x21;
constexpr uint8_t kGraphicControl = 0xF9;
constexpr uint8_t kApplication = 0xFF;
constexpr uint8_t kImage = 0x2C;
constexpr uint8_t kTrailer = 0x3B;
constexpr uint8_t kColourTable = 0x80;     // a colour table follows; its size in the low three bits
constexpr uint8_t kLeaveInPlace = 1 << 2;  // disposal: the next image lays over this one
constexpr uint8_t kHasTransparency = 1;
constexpr std::size_t kLargestSubBlock = 255;

// The low three bits of a descriptor: the table holds 2 to the power of one more.
uint8_t tableSizeBits(std::size_t colours) { return static_cast<uint8_t>(std::bit_width(colours) - 2); }

}  // namespace

GifFile::GifFile(const std::filesystem::path& path, int width, int height) : path_(path) {
    // Comes before fopen, as "wb" empties an existing file at once.
    refuseAllButPlainFiles(path);
    file_ = std::fopen(path.c_str(), "wb");
    if (file_ == nullptr) failed();
    created_ = true;
    // The header and the screen, without a colour table of its own: every image brings its own.
    const std::array<uint8_t, 6> signature{'G', 'I', 'F', '8', '9', 'a'};
    put(signature);
    putWord(width);
    putWord(height);
    put(std::array<uint8_t, 3>{0, 0, 0});
    // Loop for ever.
    put(std::array<uint8_t, 3>{kExtension, kApplication, 11});
    // The length 11 matches the byte before it and leaves out the literal's closing zero.
    put(std::span(reinterpret_cast<const uint8_t*>("NETSCAPE2.0"), 11));
    // A sub-block of three bytes: 1, then the loop count as a word, where 0 means endless. The
    // last 0 ends the extension.
    put(std::array<uint8_t, 5>{3, 1, 0, 0, 0});
}

GifFile::~GifFile() {
    if (file_ != nullptr) std::fclose(file_);
    if (created_ && !closed_) {
        std::error_code ignored;
        // The overload with an error code does not throw, as a destructor must not.
        std::filesystem::remove(path_, ignored);
    }
}

void GifFile::add(const GifImage& image, int delay) {
    const uint8_t flags = kLeaveInPlace | (image.transparent ? kHasTransparency : 0);
    put(std::array<uint8_t, 4>{kExtension, kGraphicControl, 4, flags});
    putWord(delay);
    // Without a transparent index the 0 written here is ignored, since its flag is unset; the
    // second 0 ends the block.
    put(std::array<uint8_t, 2>{image.transparent.value_or(0), 0});
    put(std::array<uint8_t, 1>{kImage});
    putWord(image.left);
    putWord(image.top);
    putWord(image.width);
    putWord(image.height);
    // 256 colours have a bit width of 9 and give 7, so the byte is 0x87; 4 colours give 0x81.
    put(std::array<uint8_t, 1>{static_cast<uint8_t>(kColourTable | tableSizeBits(image.colours.size()))});
    putColours(image.colours);
    const int codeSize = image.minimumCodeSize();
    put(std::array<uint8_t, 1>{static_cast<uint8_t>(codeSize)});
    const std::vector<uint8_t> data = compressGifLzw(image.indexes, codeSize);
    // A sub-block's length is a single byte: 600 bytes go out as 255, 255 and 90.
    for (std::size_t at = 0; at < data.size(); at += kLargestSubBlock) {
        const std::size_t count = std::min(kLargestSubBlock, data.size() - at);
        put(std::array<uint8_t, 1>{static_cast<uint8_t>(count)});
        put(std::span(data).subspan(at, count));
    }
    put(std::array<uint8_t, 1>{0});
}

void GifFile::close() {
    put(std::array<uint8_t, 1>{kTrailer});
    std::FILE* file = file_;
    // Cleared first, because the handle is gone even when fclose fails, and the destructor must
    // not close it again. It still removes the file then, as closed_ stays false.
    file_ = nullptr;
    if (std::fclose(file) != 0) failed();
    closed_ = true;
}

void GifFile::put(std::span<const uint8_t> bytes) {
    if (std::fwrite(bytes.data(), 1, bytes.size(), file_) != bytes.size()) failed();
}

// Low byte first: 1280 is written as 0x00, 0x05.
void GifFile::putWord(int value) {
    put(std::array<uint8_t, 2>{static_cast<uint8_t>(value), static_cast<uint8_t>(value >> 8)});
}

void GifFile::putColours(const std::vector<uint32_t>& colours) {
    std::vector<uint8_t> bytes;
    bytes.reserve(colours.size() * 3);
    for (const uint32_t colour : colours) {
        bytes.insert(bytes.end(), {static_cast<uint8_t>(colour >> 16), static_cast<uint8_t>(colour >> 8),
                                   static_cast<uint8_t>(colour)});
    }
    put(bytes);
}

void GifFile::failed() { throw VideoFailure("cannot write the video " + path_.string() + ": " + std::strerror(errno)); }

}  // namespace askalot
