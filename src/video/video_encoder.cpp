/*
 * Runs one FFmpeg encoder and hands its packets to a stream of the video file. The constructor
 * finds the encoder by name, lets the caller's function set up the context and opens it. send()
 * and finish() both go through drain(), which passes on a frame, or null to flush, and writes the
 * packets that are ready; after finish() the encoder takes no more frames.
 */
#include "video/video_encoder.h"

#include <algorithm>
#include <string>

#include "video/video_failure.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

namespace askalot {

VideoEncoder::VideoEncoder(VideoFile& file, const char* encoderName,
                           const std::function<void(AVCodecContext&, AVDictionary*&)>& configure)
    : file_(file) {
    const AVCodec* codec = avcodec_find_encoder_by_name(encoderName);
    if (codec == nullptr) throw VideoFailure(std::string("cannot make a video: FFmpeg has no encoder ") + encoderName);
    context_ = avcodec_alloc_context3(codec);
    packet_ = av_packet_alloc();
    if (context_ == nullptr || packet_ == nullptr) {
        avcodec_free_context(&context_);
        av_packet_free(&packet_);
        throw VideoFailure("cannot make a video: out of memory");
    }
    AVDictionary* options = nullptr;
    try {
        stream_ = file.addStream();
        // Has to be set before avcodec_open2, as do the caller's settings.
        if (file.wantsGlobalHeader()) context_->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
        configure(*context_, options);
        checkAv(avcodec_open2(context_, codec, &options), std::string("cannot start the encoder ") + encoderName);
        checkAv(avcodec_parameters_from_context(stream_->codecpar, context_), "cannot make a video");
        stream_->time_base = context_->time_base;
    } catch (...) {
        // The destructor does not run when a constructor throws, so all that was allocated is
        // freed here.
        av_dict_free(&options);
        avcodec_free_context(&context_);
        av_packet_free(&packet_);
        throw;
    }
    av_dict_free(&options);
}

VideoEncoder::~VideoEncoder() {
    avcodec_free_context(&context_);
    av_packet_free(&packet_);
}

void VideoEncoder::send(const AVFrame& frame) { drain(&frame); }

void VideoEncoder::finish() { drain(nullptr); }

void VideoEncoder::drain(const AVFrame* frame) {
    checkAv(avcodec_send_frame(context_, frame), "cannot encode the video");
    for (;;) {
        const int result = avcodec_receive_packet(context_, packet_);
        // EAGAIN means the encoder wants another frame first; EOF means a flush has brought out
        // the last packet.
        if (result == AVERROR(EAGAIN) || result == AVERROR_EOF) return;
        checkAv(result, "cannot encode the video");
        // A packet lasts until the next one; the last one, a frame or its samples.
        if (packet_->duration == 0) packet_->duration = context_->frame_size > 0 ? context_->frame_size : 1;
        // Read before the rescaling below, while the time still counts in the encoder's time base,
        // the unit of the frames sent.
        if ((packet_->flags & AV_PKT_FLAG_KEY) != 0) lastKeyFrame_ = std::max(lastKeyFrame_, packet_->pts);
        av_packet_rescale_ts(packet_, context_->time_base, stream_->time_base);
        packet_->stream_index = stream_->index;
        file_.write(packet_);
    }
}

}  // namespace askalot
