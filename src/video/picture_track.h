#pragma once
// The picture of an MP4 or a WebM: the screen smoothed to 1280 x 960, converted to the encoders' YUV only after
// the exact colours are drawn, and encoded frame by frame. A frame that repeats the one before is mostly not
// encoded again: the one before lasts the longer (the frame times stay on the grid of the frame rate).

#include <cstdint>
#include <memory>

#include "video/frame_scaler.h"
#include "video/frame_track.h"
#include "video/video_container.h"
#include "video/video_encoder.h"

struct AVFrame;

namespace askalot {

class PictureTrack final : public FrameTrack {
public:
    PictureTrack(VideoFile& file, VideoContainer container);
    ~PictureTrack();
    PictureTrack(const PictureTrack&) = delete;
    PictureTrack& operator=(const PictureTrack&) = delete;

    void add(int64_t index, const Screen& screen) override;
    // Then the encoder's last packets.
    void finish(int64_t end) override;

private:
    void draw(const Screen& screen);
    void send(int64_t index, bool key);

    VideoEncoder encoder_;
    FrameScaler scaler_;
    AVFrame* frame_ = nullptr;
    std::unique_ptr<uint32_t[]> argb_;
    const Screen* drawn_ = nullptr;  // the screen in the frame, and its version then
    uint64_t drawnVersion_ = 0;
    bool changed_ = false;  // since the last frame sent
    int64_t lastSent_ = -1;
    int64_t lastKey_ = -1;  // the last frame asked to be a key frame
};

}  // namespace askalot
