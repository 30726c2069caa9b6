#include "video/picture_track.h"

#include <algorithm>

#include "video/frame_rates.h"
#include "video/video_failure.h"
#include "video/yuv_picture.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavutil/frame.h>
}

namespace askalot {
namespace {

constexpr int kKeyFrameInterval = 10 * kFramesPerSecond;

void configure(VideoContainer container, AVCodecContext& context, AVDictionary*& options) {
    context.width = kVideoWidth;
    context.height = kVideoHeight;
    context.sample_aspect_ratio = {1, 1};
    context.time_base = {1, kFramesPerSecond};
    context.framerate = {kFramesPerSecond, 1};
    context.pix_fmt = AV_PIX_FMT_YUV420P;
    context.gop_size = kKeyFrameInterval;
    context.color_range = AVCOL_RANGE_MPEG;
    context.colorspace = AVCOL_SPC_BT709;
    context.color_primaries = AVCOL_PRI_BT709;
    context.color_trc = AVCOL_TRC_BT709;
    // Eight threads: more only add lookahead memory and waiting, for pictures that mostly stand still.
    context.thread_count = 8;
    if (container == VideoContainer::Mp4) {
        av_dict_set(&options, "preset", "veryfast", 0);
        av_dict_set(&options, "crf", "16", 0);
        // No B-frames. With them a frame is decoded before frames it follows, and its decoding time is that of
        // an earlier frame; after a still picture, whose repeats are left out, that time lies inside the still
        // stretch, and a player seeking there by the index lands on the frame after it.
        context.max_b_frames = 0;
    } else {
        // Constant quality, the realtime speed settings, rows in parallel. No adaptive quantisation: its
        // realtime form refreshes a few blocks a frame, and a picture that stays put would keep stale blocks.
        context.bit_rate = 0;
        av_dict_set(&options, "crf", "20", 0);
        av_dict_set(&options, "deadline", "realtime", 0);
        av_dict_set(&options, "cpu-used", "8", 0);
        av_dict_set(&options, "aq-mode", "0", 0);
        av_dict_set(&options, "row-mt", "1", 0);
        av_dict_set(&options, "tile-columns", "2", 0);
    }
}

}  // namespace

PictureTrack::PictureTrack(VideoFile& file, VideoContainer container)
    : encoder_(
          file, container == VideoContainer::Mp4 ? "libx264" : "libvpx-vp9",
          [container](AVCodecContext& context, AVDictionary*& options) { configure(container, context, options); }) {
    frame_ = av_frame_alloc();
    if (frame_ == nullptr) throw VideoFailure("cannot make a video: out of memory");
    frame_->format = encoder_.context().pix_fmt;
    frame_->width = kVideoWidth;
    frame_->height = kVideoHeight;
    checkAv(av_frame_get_buffer(frame_, 0), "cannot make a video");
    frame_->color_range = AVCOL_RANGE_MPEG;
    frame_->colorspace = AVCOL_SPC_BT709;
    frame_->color_primaries = AVCOL_PRI_BT709;
    frame_->color_trc = AVCOL_TRC_BT709;
    argb_ = std::make_unique<uint32_t[]>(static_cast<std::size_t>(kVideoWidth) * kVideoHeight);
}

PictureTrack::~PictureTrack() { av_frame_free(&frame_); }

void PictureTrack::add(int64_t index, const Screen& screen) {
    if (&screen != drawn_ || screen.version() != drawnVersion_) draw(screen);
    // A frame that repeats the one before is left out (the one before lasts until the next), but for one a
    // second, as players seek and start from frames. A key frame comes at least every ten seconds of the run,
    // so that a jump decodes from no farther back: the encoders count their interval in frames sent, which
    // are few while the picture stands still.
    const bool repeatDue = index - lastSent_ >= kFramesPerSecond;
    const int64_t lastKey = std::max(lastKey_, encoder_.lastKeyFrame());
    const bool keyDue = lastKey < 0 || index - lastKey >= kKeyFrameInterval;
    if (!changed_ && lastSent_ >= 0 && !repeatDue && !keyDue) return;
    send(index, keyDue);
}

void PictureTrack::finish(int64_t end) {
    // The last frame sent lasts one frame: the picture is sent again at the end.
    if (lastSent_ >= 0 && lastSent_ + 1 < end) send(end - 1, false);
    encoder_.finish();
}

void PictureTrack::draw(const Screen& screen) {
    // The encoder may still hold the frame's pictures; drawing goes into new ones, as it covers them all.
    if (!av_frame_is_writable(frame_)) {
        AVFrame* fresh = av_frame_alloc();
        if (fresh == nullptr) throw VideoFailure("cannot make a video: out of memory");
        av_frame_copy_props(fresh, frame_);
        fresh->format = frame_->format;
        fresh->width = frame_->width;
        fresh->height = frame_->height;
        av_frame_free(&frame_);
        frame_ = fresh;
        checkAv(av_frame_get_buffer(frame_, 0), "cannot make a video");
    }
    const std::size_t pixels = static_cast<std::size_t>(kVideoWidth) * kVideoHeight;
    scaler_.smooth(screen, std::span<uint32_t>(argb_.get(), pixels));
    convertToYuv420(std::span<const uint32_t>(argb_.get(), pixels), kVideoWidth, kVideoHeight,
                    {frame_->data[0], frame_->linesize[0], frame_->data[1], frame_->linesize[1], frame_->data[2],
                     frame_->linesize[2]});
    drawn_ = &screen;
    drawnVersion_ = screen.version();
    changed_ = true;
}

void PictureTrack::send(int64_t index, bool key) {
    frame_->pts = index;
    frame_->pict_type = key ? AV_PICTURE_TYPE_I : AV_PICTURE_TYPE_NONE;
    if (key) lastKey_ = index;
    encoder_.send(*frame_);
    lastSent_ = index;
    changed_ = false;
}

}  // namespace askalot
