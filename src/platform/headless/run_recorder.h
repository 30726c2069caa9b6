#pragma once
// Keeps the records of a headless run and, given an output folder, writes them as they come:
// manifest.jsonl with one NNNN.png a line, sound.jsonl, and audio.wav at the end.

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <span>

#include "platform/headless/headless_result.h"

namespace askalot {

class RunRecorder {
public:
    // Creates the folder if missing; throws std::runtime_error when it or a file cannot be written.
    explicit RunRecorder(std::optional<std::filesystem::path> outDir);

    void recordCheckpoint(RunEvent event, long value, Time time, const Screen& screen);
    void recordSoundStart(uint64_t tick, SoundItem item);
    void recordAudio(std::span<const int16_t> samples);

    // The records so far.
    const HeadlessResult& result() const { return result_; }
    // Writes audio.wav and hands over the records.
    HeadlessResult finish(int status);

private:
    std::ofstream open(const char* name) const;

    std::optional<std::filesystem::path> outDir_;
    std::ofstream manifest_;
    std::ofstream sound_;
    HeadlessResult result_;
};

}  // namespace askalot
