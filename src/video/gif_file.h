#pragma once
// A GIF file being written: opened at once, so that a path that cannot be written is known before the run;
// then its images, each with the time it shows; until it is closed whole, the file is removed again when this
// goes away, so a failed run leaves no half-written file behind. The images lay over one another (none is
// taken away), and the file plays in a loop.

#include <cstdio>
#include <filesystem>

#include "video/gif_canvas.h"

namespace askalot {

class GifFile {
public:
    // Throws VideoFailure when the file cannot be created.
    GifFile(const std::filesystem::path& path, int width, int height);
    ~GifFile();
    GifFile(const GifFile&) = delete;
    GifFile& operator=(const GifFile&) = delete;

    // The largest delay an image can have, in hundredths of a second.
    static constexpr int kLongestDelay = 65535;
    // `image` inside the file's size, shown for `delay` hundredths of a second (0 to kLongestDelay).
    void add(const GifImage& image, int delay);
    // The trailer, and the file closed; throws VideoFailure when any of it could not be written.
    void close();

private:
    void put(std::span<const uint8_t> bytes);
    void putWord(int value);
    void putColours(const std::vector<uint32_t>& colours);
    void failed();

    std::filesystem::path path_;
    std::FILE* file_ = nullptr;
    bool created_ = false;
    bool closed_ = false;
};

}  // namespace askalot
