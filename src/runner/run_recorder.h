#pragma once
// Keeps the records of a headless run and, given an output folder, writes them as they come:
// manifest.jsonl with one NNNN.png a line, sound.jsonl, and audio.wav at the end; given a video file, the
// run's picture and sound as a video too.

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <span>

#include "backends/virtual/run_observer.h"
#include "runner/headless_result.h"
#include "video/video_recording.h"

namespace askalot {

class RunRecorder final : public RunObserver {
public:
    // Creates the folder if missing; throws std::runtime_error when it or a file cannot be written
    // (VideoFailure for the video, whose extension must name its container).
    explicit RunRecorder(std::optional<std::filesystem::path> outDir,
                         const std::optional<std::filesystem::path>& video = std::nullopt);

    void checkpointReached(const Checkpoint& checkpoint, Time time, const Screen& screen) override;
    void scriptEnded(Time time, const Screen& screen) override;
    void soundStarted(uint64_t tick, SoundItem item) override;
    void audioRendered(std::span<const int16_t> samples) override;
    void clockAdvanced(Time until, const Screen& shown) override;

    // The records so far.
    const HeadlessResult& result() const { return result_; }
    // Writes audio.wav and completes the video, and hands over the records.
    HeadlessResult finish(int status);

private:
    void record(CheckpointEvent event, long value, Time time, const Screen& screen);
    std::ofstream open(const char* name) const;

    std::optional<std::filesystem::path> outDir_;
    std::ofstream manifest_;
    std::ofstream sound_;
    HeadlessResult result_;
    std::unique_ptr<VideoRecording> video_;
};

}  // namespace askalot
