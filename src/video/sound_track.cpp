#include "video/sound_track.h"

#include <algorithm>

#include "machine/square_wave.h"
#include "video/video_failure.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavutil/channel_layout.h>
#include <libavutil/frame.h>
}

namespace askalot {
namespace {

constexpr int64_t kAacBitRate = 128000;
constexpr int64_t kOpusBitRate = 96000;

bool takes(const AVCodec* codec, AVSampleFormat format) {
    for (const AVSampleFormat* f = codec->sample_fmts; f != nullptr && *f != AV_SAMPLE_FMT_NONE; ++f) {
        if (*f == format) return true;
    }
    return false;
}

void configure(AVCodecContext& context, VideoContainer container) {
    context.sample_rate = SquareWave::kSampleRate;
    context.time_base = {1, SquareWave::kSampleRate};
    av_channel_layout_default(&context.ch_layout, 1);
    context.bit_rate = container == VideoContainer::Mp4 ? kAacBitRate : kOpusBitRate;
    // One channel is the same in planar and packed form; the encoders take one or the other.
    context.sample_fmt = takes(context.codec, AV_SAMPLE_FMT_FLTP) ? AV_SAMPLE_FMT_FLTP : AV_SAMPLE_FMT_FLT;
}

}  // namespace

SoundTrack::SoundTrack(VideoFile& file, VideoContainer container)
    : encoder_(file, container == VideoContainer::Mp4 ? "aac" : "libopus",
               [container](AVCodecContext& context, AVDictionary*&) { configure(context, container); }) {
    // WebM holds no time before zero: the encoder's priming samples (Opus's pre-skip) would start there, and
    // the muxer would move the picture later to make room, while players still drop the priming and start
    // the sound at zero. Counting the priming from zero keeps the two in step.
    if (container == VideoContainer::WebM) firstPts_ = encoder_.context().initial_padding;
    frameSize_ = static_cast<std::size_t>(encoder_.context().frame_size);
    // An encoder that takes frames of any length says 0; a thousand samples suit it.
    if (frameSize_ == 0) frameSize_ = 1024;
    frame_ = av_frame_alloc();
    if (frame_ == nullptr) throw VideoFailure("cannot make a video: out of memory");
    held_.reserve(frameSize_);
}

SoundTrack::~SoundTrack() { av_frame_free(&frame_); }

void SoundTrack::add(std::span<const int16_t> samples) {
    while (!samples.empty()) {
        const std::size_t count = std::min(samples.size(), frameSize_ - held_.size());
        for (const int16_t sample : samples.first(count)) held_.push_back(static_cast<float>(sample) / 32768.0f);
        samples = samples.subspan(count);
        if (held_.size() == frameSize_) send(frameSize_);
    }
}

void SoundTrack::finish() {
    // The last frame may be short; the encoder pads it and the container keeps the true length.
    if (!held_.empty()) send(held_.size());
    encoder_.finish();
}

void SoundTrack::send(std::size_t count) {
    av_frame_unref(frame_);
    frame_->format = encoder_.context().sample_fmt;
    frame_->nb_samples = static_cast<int>(count);
    frame_->sample_rate = SquareWave::kSampleRate;
    checkAv(av_channel_layout_copy(&frame_->ch_layout, &encoder_.context().ch_layout), "cannot make a video");
    checkAv(av_frame_get_buffer(frame_, 0), "cannot make a video");
    std::copy(held_.begin(), held_.begin() + static_cast<std::ptrdiff_t>(count),
              reinterpret_cast<float*>(frame_->data[0]));
    frame_->pts = firstPts_ + sent_;
    encoder_.send(*frame_);
    sent_ += static_cast<int64_t>(count);
    held_.clear();
}

}  // namespace askalot
