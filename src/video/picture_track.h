#pragma once
// The video's picture: the screen scaled to 1280 x 960 and encoded frame by frame. MP4 and WebM take the
// smoothed picture, converted to the encoders' YUV only after the exact colours are drawn; GIF takes the
// colour indexes with the registers as each frame's palette. A frame that repeats the one before is not
// encoded again: the one before lasts the longer (the frame times stay on the grid of the frame rate).

#include <array>
#include <cstdint>
#include <memory>
#include <optional>

#include "video/frame_scaler.h"
#include "video/video_container.h"
#include "video/video_encoder.h"

struct AVFrame;

namespace askalot {

class PictureTrack {
public:
    PictureTrack(VideoFile& file, VideoContainer container);
    ~PictureTrack();
    PictureTrack(const PictureTrack&) = delete;
    PictureTrack& operator=(const PictureTrack&) = delete;

    // Frames per second of virtual time (frame_rates.h).
    int framesPerSecond() const { return framesPerSecond_; }
    // Frame `index` (from 0, at index / framesPerSecond s) showing `screen`.
    void add(int64_t index, const Screen& screen);
    // The last frame lasts until `end` frames have passed; then the encoder's last packets.
    void finish(int64_t end);

private:
    void draw(const Screen& screen);
    void markPalette(const std::array<uint32_t, 256>& colours);
    void send(int64_t index);

    bool indexed_;
    int framesPerSecond_;
    VideoEncoder encoder_;
    FrameScaler scaler_;
    AVFrame* frame_ = nullptr;
    std::unique_ptr<uint32_t[]> argb_;
    const Screen* drawn_ = nullptr;  // the screen in the frame, and its version then
    uint64_t drawnVersion_ = 0;
    bool changed_ = false;  // since the last frame sent
    int64_t lastSent_ = -1;
    std::optional<std::array<uint32_t, 256>> firstColours_;  // GIF: the palette of the first frame
    std::array<uint32_t, 256> lastColours_{};                // and of the frame before
};

}  // namespace askalot
