#pragma once
// The GIF's picture: the screen scaled to 1280 x 960 by the nearest pixel, 50 frames a second, each frame
// that differs from the one before written as the rectangle that changed, in the registers' exact colours.
// An image is written once the next one is known, for its delay. The track writes the file of its own.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

#include "machine/screen.h"
#include "video/frame_scaler.h"
#include "video/frame_track.h"
#include "video/gif_canvas.h"
#include "video/gif_file.h"

namespace askalot {

class GifTrack final : public FrameTrack {
public:
    // Opens the file at once; throws VideoFailure when it cannot be written.
    explicit GifTrack(const std::filesystem::path& path);

    void add(int64_t index, const Screen& screen) override;
    // Then the file completed.
    void finish(int64_t end) override;

private:
    void writeHeld(int64_t until);

    GifFile file_;
    FrameScaler scaler_;
    GifCanvas canvas_;
    std::vector<uint8_t> picture_;
    const Screen* drawn_ = nullptr;  // the screen last drawn, and its version then
    uint64_t drawnVersion_ = 0;
    std::optional<GifImage> held_;  // the latest image, not yet written
    int64_t heldFrom_ = 0;          // the frame it begins at
    GifImage stillAfterHeld_;       // an image that keeps it on show
};

}  // namespace askalot
