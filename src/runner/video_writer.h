#pragma once
// Records a run as a video with its sound: frame k shows the screen as it was when the virtual clock passed
// k / 60 s, and the sound is the synthesiser's own samples. The video lasts as long as the run: its last
// frame shows the screen at the end.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>

#include "machine/platform.h"
#include "machine/screen.h"
#include "runner/picture_track.h"
#include "runner/sound_track.h"
#include "runner/video_file.h"

namespace askalot {

class VideoWriter {
public:
    // Opens the file at once; throws VideoFailure when it cannot be written.
    VideoWriter(const std::filesystem::path& path, VideoContainer container);

    // The clock moves on to `until` with `shown` on the display since it last moved.
    void clockAdvanced(Time until, const Screen& shown);
    // The screen on the display now, without the clock moving (at a checkpoint).
    void screenShown(const Screen& screen);
    void addSound(std::span<const int16_t> samples);
    // The frames through the end of the run, then the file completed; until then, a failure (and the
    // destructor) removes the file.
    void finish();

private:
    // Frames before time t: those with k / fps < t.
    int64_t framesBefore(Time t) const;
    void remember(const Screen& screen);

    VideoFile file_;
    PictureTrack picture_;
    std::optional<SoundTrack> sound_;
    int64_t nextFrame_ = 0;
    Time end_{0};
    Screen last_;  // the screen on display at the end so far (blank before the first)
    const Screen* lastSource_ = nullptr;
    uint64_t lastVersion_ = 0;
};

}  // namespace askalot
