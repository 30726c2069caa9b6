#pragma once
// A video of a run, told the run's picture and sound as they happen. The recorder of the headless runner
// feeds one; so could the window. FFmpeg stays behind this interface.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>

#include "machine/platform.h"
#include "machine/screen.h"

namespace askalot {

class VideoRecording {
public:
    virtual ~VideoRecording() = default;

    // The clock moves on to `until` with `shown` on the display since it last moved.
    virtual void clockAdvanced(Time until, const Screen& shown) = 0;
    // The screen on the display now, without the clock moving (at a checkpoint).
    virtual void screenShown(const Screen& screen) = 0;
    // The next samples of the run's sound, 48000 a second.
    virtual void addSound(std::span<const int16_t> samples) = 0;
    // The frames through the end of the run, then the file completed; until then, a failure (and the
    // destructor) removes the file.
    virtual void finish() = 0;
};

// A video of the kind its extension names (.mp4, .webm or .gif), opened at once; throws VideoFailure when
// the kind is unknown or the file cannot be written.
std::unique_ptr<VideoRecording> recordVideo(const std::filesystem::path& path);

}  // namespace askalot
