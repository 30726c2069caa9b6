/*
 * Turns screens into GIF images, running one image behind. add() draws the screen, asks the canvas
 * what changed and holds the answer; writeHeld() puts it out once the next change, or finish(),
 * tells the frame where it ends. Frame indexes must not go back, as delays are their differences.
 */
#include "video/gif_track.h"

#include <algorithm>
#include <array>

#include "machine/argb_picture.h"
#include "video/frame_rates.h"

namespace askalot {
namespace {

// The longest delay on the frame grid, in frames.
constexpr int64_t kLongestFrames = GifFile::kLongestDelay / kGifFrameDelayCentiseconds;

}  // namespace

GifTrack::GifTrack(const std::filesystem::path& path)
    : file_(path, kVideoWidth, kVideoHeight),
      canvas_(kVideoWidth, kVideoHeight),
      picture_(static_cast<std::size_t>(kVideoWidth) * kVideoHeight) {}

void GifTrack::add(int64_t index, const Screen& screen) {
    if (&screen == drawn_ && screen.version() == drawnVersion_) return;
    drawn_ = &screen;
    drawnVersion_ = screen.version();
    scaler_.nearest(screen, picture_);
    std::array<uint32_t, 256> colours{};
    for (std::size_t i = 0; i < colours.size(); ++i) colours[i] = argbOf(screen.palette()[i]);
    std::optional<GifImage> image = canvas_.change(picture_, colours);
    if (!image) return;
    if (held_) writeHeld(index);
    held_ = std::move(image);
    heldFrom_ = index;
    // Taken now, because change() has already run for the next picture by the time add() writes
    // this one.
    stillAfterHeld_ = canvas_.unchanged();
}

void GifTrack::finish(int64_t end) {
    // Gives the last image at least one frame, even if `end` is not past its start.
    if (held_) writeHeld(std::max(end, heldFrom_ + 1));
    file_.close();
}

void GifTrack::writeHeld(int64_t until) {
    // A picture that stays longer than one delay can say is shown on by images that change nothing.
    int64_t frames = until - heldFrom_;
    file_.add(*held_, static_cast<int>(std::min(frames, kLongestFrames) * kGifFrameDelayCentiseconds));
    for (frames -= kLongestFrames; frames > 0; frames -= kLongestFrames) {
        file_.add(stillAfterHeld_, static_cast<int>(std::min(frames, kLongestFrames) * kGifFrameDelayCentiseconds));
    }
}

}  // namespace askalot
