#include "video/video_writer.h"

#include "machine/ticks.h"
#include "video/frame_rates.h"
#include "video/gif_track.h"
#include "video/picture_track.h"
#include "video/video_failure.h"

namespace askalot {

std::unique_ptr<VideoRecording> recordVideo(const std::filesystem::path& path) {
    const std::optional<VideoContainer> container = videoContainerOf(path);
    if (!container) throw VideoFailure("cannot tell the kind of video from the name " + path.string());
    return std::make_unique<VideoWriter>(path, *container);
}

VideoWriter::VideoWriter(const std::filesystem::path& path, VideoContainer container)
    : framesPerSecond_(framesPerSecondOf(container)) {
    if (container == VideoContainer::Gif) {
        picture_ = std::make_unique<GifTrack>(path);
        return;
    }
    file_.emplace(path, container);
    picture_ = std::make_unique<PictureTrack>(*file_, container);
    sound_.emplace(*file_, container);
    file_->start();
}

int64_t VideoWriter::framesBefore(Time t) const {
    // ceil(t * fps), through the units of the frame clock, which every frame rate divides: for a whole n,
    // ceil(ceil(x) / n) is ceil(x / n).
    const int64_t units = ceilTo<FrameClockUnits>(t).count();
    const int64_t perFrame = FrameClockUnits::period::den / framesPerSecond_;
    return (units + perFrame - 1) / perFrame;
}

void VideoWriter::clockAdvanced(Time until, const Screen& shown) {
    const int64_t frames = framesBefore(until);
    for (; nextFrame_ < frames; ++nextFrame_) picture_->add(nextFrame_, shown);
    end_ = until;
    remember(shown);
}

void VideoWriter::screenShown(const Screen& screen) { remember(screen); }

void VideoWriter::remember(const Screen& screen) {
    // A copy: the program's screen is gone by the time the run is finished.
    if (&screen == lastSource_ && screen.version() == lastVersion_) return;
    last_ = screen;
    lastSource_ = &screen;
    lastVersion_ = screen.version();
}

void VideoWriter::addSound(std::span<const int16_t> samples) {
    if (sound_) sound_->add(samples);
}

void VideoWriter::finish() {
    // The frames through the end's own time; the last of them shows the final screen.
    const int64_t end = framesBefore(end_ + Time(1));
    for (; nextFrame_ < end; ++nextFrame_) picture_->add(nextFrame_, last_);
    picture_->finish(end);
    if (sound_) sound_->finish();
    if (file_) file_->close();
}

}  // namespace askalot
