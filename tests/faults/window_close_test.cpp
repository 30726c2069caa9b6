// Closing the window ends the run from any wait at once, unlike Ctrl+Break, which a pause without break
// checks or a key read holds back: every wait lets the platform's events through and nothing stops the
// end on its way to main.

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <optional>

#include "app/busy_pause.h"
#include "machine/platform.h"
#include "services/machine.h"
#include "machine/program_end.h"

namespace askalot {
namespace {

using namespace std::chrono_literals;

// A window that the user closes at `closeAt`. Its clock moves by a microsecond at every look, as a real
// one would for a loop that watched it instead of waiting.
class ClosingWindow final : public Platform {
public:
    explicit ClosingWindow(Time closeAt) : closeAt_(closeAt) {}

    Time now() override { return now_ += 1us; }
    long timeOfDayCentiseconds() override { return 0; }
    void present(const Screen&) override {}
    std::optional<Input> waitForInput(Time deadline) override {
        if (deadline < closeAt_) {
            now_ = std::max(now_, deadline);
            return std::nullopt;
        }
        now_ = std::max(now_, closeAt_);
        endedAt_ = now_;
        throw ProgramEnd{0};
    }

    std::optional<Time> endedAt() const { return endedAt_; }

private:
    Time closeAt_;
    Time now_{};
    std::optional<Time> endedAt_;
};

struct Wait {
    const char* name;
    std::function<void(Machine&)> run;
};

TEST(WindowClose, EndsEveryKindOfWaitAtOnce) {
    const Wait kWaits[] = {
        {"line input", [](Machine& m) { m.lineReader.inputLine("", true); }},
        {"key read", [](Machine& m) { m.readKey(); }},
        {"sleep", [](Machine& m) { m.sleepSeconds(6); }},
        {"pause with break checks", [](Machine& m) { busyPause(m, 8100, BreakChecks::Yes); }},
        {"pause without break checks", [](Machine& m) { busyPause(m, 3000, BreakChecks::No); }},
        {"tune", [](Machine& m) { m.tunes.play("L1CDEF"); }},
        {"tone waiting for the one before", [](Machine& m) {
             m.tunes.tone(40, 10);
             m.tunes.tone(40, 10);
         }},
    };
    // Nothing plays the queue here, so the sound waits last until the close.
    for (const Wait& wait : kWaits) {
        const Time closeAt = 40ms;
        ClosingWindow window(closeAt);
        SoundQueue queue;
        Machine machine(window, queue);
        try {
            wait.run(machine);
            ADD_FAILURE() << wait.name << ": the wait ended without the close";
        } catch (const ProgramEnd& end) {
            EXPECT_EQ(end.status, 0) << wait.name;
        }
        EXPECT_EQ(window.endedAt(), closeAt) << wait.name;
    }
}

}  // namespace
}  // namespace askalot
