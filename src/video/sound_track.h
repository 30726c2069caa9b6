#pragma once
// The video's sound: the synthesiser's samples, 48000 a second, encoded as AAC or Opus. Sample n plays at
// n / 48000 s, as frame k plays at k / 60 s, so the two stay in step however long the run.

#include <cstdint>
#include <span>
#include <vector>

#include "video/video_container.h"
#include "video/video_encoder.h"

struct AVFrame;

namespace askalot {

class SoundTrack {
public:
    // MP4 and WebM only.
    SoundTrack(VideoFile& file, VideoContainer container);
    ~SoundTrack();
    SoundTrack(const SoundTrack&) = delete;
    SoundTrack& operator=(const SoundTrack&) = delete;

    void add(std::span<const int16_t> samples);
    // The samples still held, then the encoder's last packets.
    void finish();

private:
    void send(std::size_t count);

    VideoEncoder encoder_;
    AVFrame* frame_ = nullptr;
    std::size_t frameSize_ = 0;
    std::vector<float> held_;  // fewer than a frame's worth
    int64_t sent_ = 0;         // samples handed to the encoder
    int64_t firstPts_ = 0;     // the first sample's time, in samples
};

}  // namespace askalot
