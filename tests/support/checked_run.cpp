/*
 * Runs the quiz program on a virtual platform and tests its promises while it runs. The presses go
 * into the platform, which is given the watcher, and the watcher turns each checkpoint's screen
 * into a picture for the invariants; the line reader's listener feeds them the returned fields.
 * Platform and listener hold these objects by reference, so they stay in the calling frame until
 * the run has ended.
 */
#include "support/checked_run.h"

#include "app/program_run.h"
#include "backends/virtual/run_observer.h"
#include "backends/virtual/virtual_platform.h"
#include "runner/headless_runner.h"
#include "services/services.h"

namespace askalot::testing {
namespace {

// Hands the checkpoints to the checks as they come; the sound and the screens between them are not kept.
class Watcher final : public RunObserver {
public:
    explicit Watcher(RunInvariants& invariants) : invariants_(invariants) {}

    void checkpointReached(const Checkpoint& checkpoint, Time, const Screen& screen) override {
        invariants_.checkpoint(checkpoint.event, pictureOf(screen));
    }
    void scriptEnded(Time, const Screen& screen) override {
        invariants_.checkpoint(CheckpointEvent::ScriptEnd, pictureOf(screen));
    }
    void soundStarted(uint64_t, SoundItem) override {}
    void audioRendered(std::span<const int16_t>) override {}
    void clockAdvanced(Time, const Screen&) override {}

private:
    RunInvariants& invariants_;
};

// The screen and the tune settings that the opening leaves, then the program from there on.
[[noreturn]] void startAtCountPrompt(Services& services) {
    services.graphics.setMode(12);
    services.tunes.play("O1L15");
    runFromCountPrompt(services);
}

}  // namespace

CheckedRun runChecked(std::vector<ScriptedPress> presses, Start start, const RunInvariants::Report& report) {
    CheckedRun run;
    RunInvariants invariants([&](const std::string& broken) {
        run.broken.push_back(broken);
        // Kept in the list before the callback hears it; an empty callback, the default, is
        // skipped, since calling an empty std::function throws.
        if (report) report(broken);
    });
    Watcher watcher(invariants);
    const RunEnd end = runOnPlatform(
        [&](SoundQueue& queue) {
            return std::make_unique<VirtualPlatform>(queue, std::move(presses), kNoonCentiseconds, watcher);
        },
        [&](Services& services) {
            services.lineReader.setFieldListener([&](std::string_view field) {
                run.fields.emplace_back(field);
                invariants.fieldAccepted(field);
            });
            if (start == Start::Opening) runProgram(services);
            startAtCountPrompt(services);
        });
    run.status = end.status;
    run.endTime = end.time;
    // Judged by the last checkpoint seen, so it waits for the end of the run; a promise found
    // broken here still lands in run.broken.
    invariants.ended(run.status);
    run.seen = invariants.seen();
    return run;
}

}  // namespace askalot::testing
