#include "video/video_file.h"

#include "video/plain_file.h"
#include "video/video_failure.h"

extern "C" {
#include <libavformat/avformat.h>
}

namespace askalot {
namespace {

const char* muxerName(VideoContainer container) { return container == VideoContainer::Mp4 ? "mp4" : "webm"; }

}  // namespace

VideoFile::VideoFile(const std::filesystem::path& path, VideoContainer container) : path_(path) {
    refuseAllButPlainFiles(path);
    // FFmpeg's own chatter stays off standard error; its failures come back as our messages.
    av_log_set_level(AV_LOG_QUIET);
    checkAv(avformat_alloc_output_context2(&format_, nullptr, muxerName(container), path.c_str()),
            "cannot make a video");
    const int opened = avio_open(&format_->pb, path.c_str(), AVIO_FLAG_WRITE);
    if (opened < 0) {
        avformat_free_context(format_);
        checkAv(opened, "cannot write the video " + path.string());
    }
    created_ = true;
}

VideoFile::~VideoFile() {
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
    // MP4: the index first, so that a player can start before the whole file has arrived.
    av_dict_set(&options, "movflags", "+faststart", 0);
    const int result = avformat_write_header(format_, &options);
    av_dict_free(&options);
    if (result < 0) writeFailed(result);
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
