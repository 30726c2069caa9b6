/*
 * Receives the events of a run and keeps each checkpoint, sound start and audio sample in memory,
 * whether or not files are wanted. With an output folder, checkpoints and sound starts are also
 * written as they happen, while the audio waits for finish. With a video, the pictures, samples
 * and clock steps are passed on to it as well. The folder and the video are independent of each
 * other, and finish must be the last call.
 */
#include "runner/run_recorder.h"

#include <cstdio>
#include <stdexcept>

#include "machine/square_wave.h"
#include "machine/ticks.h"
#include "png/png_writer.h"
#include "runner/wav_writer.h"

namespace askalot {
namespace {

// Number 7 gives "0007.png"; from 10000 on the name simply grows longer.
std::string pngName(int seq) {
    char name[16];
    std::snprintf(name, sizeof name, "%04d.png", seq);
    return name;
}

// A file that did not open leaves the stream in a failed state, so the one test after the write
// covers that case too.
void writeFile(const std::filesystem::path& path, std::span<const uint8_t> bytes) {
    std::ofstream file(path, std::ios::binary);
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!file) throw std::runtime_error("cannot write " + path.string());
}

void writeLine(std::ofstream& file, const std::string& line) {
    // Flushed line by line, so a run that is cut short still leaves its records.
    file << line << '\n' << std::flush;
    if (!file) throw std::runtime_error("cannot write a record of the run");
}

}  // namespace

// The video is set up before the test for a folder, since it may be wanted without one. Both
// record files are opened at once, so sound.jsonl exists even after a silent run.
RunRecorder::RunRecorder(std::optional<std::filesystem::path> outDir, const std::optional<std::filesystem::path>& video)
    : outDir_(std::move(outDir)) {
    if (video) video_ = recordVideo(*video);
    if (!outDir_) return;
    std::error_code error;
    std::filesystem::create_directories(*outDir_, error);
    if (error) throw std::runtime_error("cannot create " + outDir_->string() + ": " + error.message());
    manifest_ = open("manifest.jsonl");
    sound_ = open("sound.jsonl");
}

// Needs outDir_ to be set. Records left in the folder by an earlier run are cut off.
std::ofstream RunRecorder::open(const char* name) const {
    std::ofstream file(*outDir_ / name, std::ios::trunc);
    if (!file) throw std::runtime_error("cannot write " + (*outDir_ / name).string());
    return file;
}

void RunRecorder::checkpointReached(const Checkpoint& checkpoint, Time time, const Screen& screen) {
    record(checkpoint.event, checkpoint.value, time, screen);
}

void RunRecorder::scriptEnded(Time time, const Screen& screen) { record(CheckpointEvent::ScriptEnd, 0, time, screen); }

// The number comes from the count of entries so far. Each call adds one entry and one snapshot,
// which keeps the two lists in step with each other and with the picture names.
void RunRecorder::record(CheckpointEvent event, long value, Time time, const Screen& screen) {
    const int seq = static_cast<int>(result_.manifest.size()) + 1;
    ManifestEntry entry{.seq = seq,
                        .time = time,
                        .tick = static_cast<uint64_t>(floorTo<QueueTicks>(time).count()),
                        .event = event,
                        .value = value,
                        .mode = screen.mode(),
                        .row = screen.cursorRow(),
                        .column = screen.cursorColumn(),
                        .png = pngName(seq)};
    // The picture is written before its line, so a line in the manifest names a picture that has
    // already been written.
    if (outDir_) {
        writeFile(*outDir_ / entry.png,
                  encodeIndexedPng(screen.width(), screen.height(), screen.pixels(), screen.palette()));
        writeLine(manifest_, manifestLine(entry));
    }
    result_.manifest.push_back(std::move(entry));
    result_.snapshots.push_back(snapshotOf(screen));
    if (video_) video_->screenShown(screen);
}

void RunRecorder::soundStarted(uint64_t tick, SoundItem item) {
    const SoundStart start{tick, item};
    if (outDir_) writeLine(sound_, soundLine(start));
    result_.sounds.push_back(start);
}

// The samples arrive in pieces and are gathered here, because the WAV file is written in one go at
// the end.
void RunRecorder::audioRendered(std::span<const int16_t> samples) {
    result_.audio.insert(result_.audio.end(), samples.begin(), samples.end());
    if (video_) video_->addSound(samples);
}

void RunRecorder::clockAdvanced(Time until, const Screen& shown) {
    if (video_) video_->clockAdvanced(until, shown);
}

// The audio has to be encoded before the records are moved out. After that result_ no longer holds
// them, so result() must not be relied on.
HeadlessResult RunRecorder::finish(int status) {
    if (video_) video_->finish();
    if (outDir_) writeFile(*outDir_ / "audio.wav", encodeWav(result_.audio, SquareWave::kSampleRate));
    result_.status = status;
    return std::move(result_);
}

}  // namespace askalot
