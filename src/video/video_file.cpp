#include "video/video_file.h"

#include "video/frame_rates.h"
#include "video/video_failure.h"

extern "C" {
#include <libavformat/avformat.h>
}

namespace askalot {
namespace {

const char* muxerName(VideoContainer container) {
    switch (container) {
        case VideoContainer::Mp4: return "mp4";
        case VideoContainer::WebM: return "webm";
        case VideoContainer::Gif: return "gif";
    }
    return "";
}

}  // namespace

VideoFile::VideoFile(const std::filesystem::path& path, VideoContainer container) : path_(path), container_(container) {
    // FFmpeg's own chatter stays off standard error; its failures come back as our messages.
    av_log_set_level(AV_LOG_QUIET);
    checkAv(avformat_alloc_output_context2(&format_, nullptr, muxerName(container), path.c_str()),
            "cannot make a video");
    // Only a file that is not there yet, or a plain file, is written, and so only such a file is ever removed.
    std::error_code error;
    const auto status = std::filesystem::status(path, error);
    if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status)) {
        avformat_free_context(format_);
        throw VideoFailure("cannot write the video " + path.string() + ": not a plain file");
    }
    const int opened = avio_open(&format_->pb, path.c_str(), AVIO_FLAG_WRITE);
    if (opened < 0) {
        avformat_free_context(format_);
        checkAv(opened, "cannot write the video " + path.string());
    }
    created_ = true;
}

VideoFile::~VideoFile() {
    // The GIF muxer holds each packet until the next one, and only its trailer frees the last; the file
    // goes anyway. (The others free theirs with the context, and their trailers need a sound state.)
    if (started_ && !closed_ && container_ == VideoContainer::Gif) av_write_trailer(format_);
    if (format_->pb != nullptr) avio_closep(&format_->pb);
    avformat_free_context(format_);
    if (created_ && !closed_) {
        std::error_code ignored;
        std::filesystem::remove(path_, ignored);
    }
}

AVStream* VideoFile::addStream() {
    AVStream* stream = avformat_new_stream(format_, nullptr);
    if (stream == nullptr) throw VideoFailure("cannot make a video: out of memory");
    return stream;
}

bool VideoFile::wantsGlobalHeader() const { return (format_->oformat->flags & AVFMT_GLOBALHEADER) != 0; }

void VideoFile::writeFailed(int result) { checkAv(result, "cannot write the video " + path_.string()); }

void VideoFile::start() {
    AVDictionary* options = nullptr;
    // MP4: the index first, so that a player can start before the whole file has arrived. GIF: the last
    // frame lasts one frame, not as long as the one before.
    av_dict_set(&options, "movflags", "+faststart", 0);
    av_dict_set_int(&options, "final_delay", kGifFrameDelayCentiseconds, 0);
    const int result = avformat_write_header(format_, &options);
    av_dict_free(&options);
    if (result < 0) writeFailed(result);
    started_ = true;
}

void VideoFile::write(AVPacket* packet) {
    const int result = av_interleaved_write_frame(format_, packet);
    if (result < 0) writeFailed(result);
    // The buffered writer reports a failed write only later; look after every packet.
    if (format_->pb->error < 0) writeFailed(format_->pb->error);
}

void VideoFile::close() {
    int result = av_write_trailer(format_);
    if (result < 0) writeFailed(result);
    avio_flush(format_->pb);
    if (format_->pb->error < 0) writeFailed(format_->pb->error);
    result = avio_closep(&format_->pb);
    if (result < 0) writeFailed(result);
    closed_ = true;
}

}  // namespace askalot
