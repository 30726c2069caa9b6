#pragma once
// An MP4 or WebM file being written: the container's muxer on a file opened at once, so that a path that cannot be
// written is known before the run. Until it is closed whole, the file is removed again when this goes away, so
// a failed run leaves no half-written file behind.

#include <filesystem>

#include "video/video_container.h"

struct AVFormatContext;
struct AVPacket;
struct AVStream;

namespace askalot {

class VideoFile {
public:
    // Mp4 or WebM. Throws VideoFailure when the file cannot be created.
    VideoFile(const std::filesystem::path& path, VideoContainer container);
    ~VideoFile();
    VideoFile(const VideoFile&) = delete;
    VideoFile& operator=(const VideoFile&) = delete;

    AVStream* addStream();
    // Whether the container wants the codecs' set-up outside the stream (in its header).
    bool wantsGlobalHeader() const;
    // After the streams are set up: the container's header.
    void start();
    // A packet in its stream's time base, interleaved with the other stream's.
    void write(AVPacket* packet);
    // The trailer, and the file closed; throws VideoFailure when any of it could not be written.
    void close();

private:
    void writeFailed(int result);

    std::filesystem::path path_;
    AVFormatContext* format_ = nullptr;
    bool created_ = false;
    bool closed_ = false;
};

}  // namespace askalot
