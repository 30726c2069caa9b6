#pragma once
// Records a run as a video with its sound: frame k shows the screen as it was when the virtual clock passed
// k / framesPerSecondOf(container) s, and the sound is the synthesiser's own samples. The video lasts as
// long as the run: its last frame shows the screen at the end.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>

#include "machine/platform.h"
#include "machine/screen.h"
#include "video/frame_track.h"
#include "video/sound_track.h"
#include "video/video_file.h"
#include "video/video_recording.h"

namespace askalot {

class VideoWriter final : public VideoRecording {
public:
    // Opens the file at once; throws VideoFailure when it cannot be written.
    VideoWriter(const std::filesystem::path& path, VideoContainer container);

    void clockAdvanced(Time until, const Screen& shown) override;
    void screenShown(const Screen& screen) override;
    void addSound(std::span<const int16_t> samples) override;
    void finish() override;

private:
    // Frames before time t: those with k / fps < t.
    int64_t framesBefore(Time t) const;
    void remember(const Screen& screen);

    int framesPerSecond_;
    std::optional<VideoFile> file_;  // MP4 and WebM; the GIF's picture writes a file of its own
    std::unique_ptr<FrameTrack> picture_;
    std::optional<SoundTrack> sound_;
    int64_t nextFrame_ = 0;
    Time end_{0};
    Screen last_;  // the screen on display at the end so far (blank before the first)
    const Screen* lastSource_ = nullptr;
    uint64_t lastVersion_ = 0;
};

}  // namespace askalot
