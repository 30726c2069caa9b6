#pragma once
// One stream of the video file and the encoder that fills it: frames go in, and every packet that comes out
// goes straight to the file.

#include <cstdint>
#include <functional>

#include "video/video_file.h"

struct AVCodecContext;
struct AVDictionary;
struct AVFrame;
struct AVPacket;

namespace askalot {

class VideoEncoder {
public:
    // Finds the encoder by name and lets `configure` set its context and private options before it opens;
    // throws VideoFailure when the encoder is missing or refuses.
    VideoEncoder(VideoFile& file, const char* encoderName,
                 const std::function<void(AVCodecContext&, AVDictionary*&)>& configure);
    ~VideoEncoder();
    VideoEncoder(const VideoEncoder&) = delete;
    VideoEncoder& operator=(const VideoEncoder&) = delete;

    AVCodecContext& context() { return *context_; }
    // A frame with its pts in the encoder's time base.
    void send(const AVFrame& frame);
    // The encoder's last packets.
    void finish();
    // The pts of the latest key frame that has come out, or -1.
    int64_t lastKeyFrame() const { return lastKeyFrame_; }

private:
    void drain(const AVFrame* frame);

    VideoFile& file_;
    AVCodecContext* context_ = nullptr;
    AVStream* stream_ = nullptr;
    AVPacket* packet_ = nullptr;
    int64_t lastKeyFrame_ = -1;
};

}  // namespace askalot
