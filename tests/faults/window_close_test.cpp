// Closing the window ends the run from any wait at once, unlike Ctrl+Break, which a pause without break
// checks or a key read holds back: every wait lets the platform's events through and nothing stops the
// end on its way to main.

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <optional>

#include "machine/platform.h"
#include "machine/program_end.h"
#include "services/busy_pause.h"
#include "services/services.h"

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
    void show(const Screen&) override {}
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
    std::function<void(Services&)> run;
};

TEST(WindowClose, EndsEveryKindOfWaitAtOnce) {
    const Wait kWaits[] = {
        {"line input", [](Services& s) { s.lineReader.inputLine("", true); }},
        {"key read", [](Services& s) { s.keyboard.readKey(); }},
        {"sleep", [](Services& s) { s.keyboard.sleepSeconds(6); }},
        {"pause with break checks", [](Services& s) { busyPause(s, 8100, BreakChecks::Yes); }},
        {"pause without break checks", [](Services& s) { busyPause(s, 3000, BreakChecks::No); }},
        {"tune", [](Services& s) { s.tunes.play("L1CDEF"); }},
        {"tone waiting for the one before",
         [](Services& s) {
             s.tunes.tone(40, 10);
             s.tunes.tone(40, 10);
         }},
    };
    // Nothing plays the queue here, so the sound waits last until the close.
    for (const Wait& wait : kWaits) {
        const Time closeAt = 40ms;
        ClosingWindow window(closeAt);
        SoundQueue queue;
        Services services(window, queue);
        try {
            wait.run(services);
            ADD_FAILURE() << wait.name << ": the wait ended without the close";
        } catch (const ProgramEnd& end) {
            EXPECT_EQ(end.status, 0) << wait.name;
        }
        EXPECT_EQ(window.endedAt(), closeAt) << wait.name;
    }
}

}  // namespace
}  // namespace askalot
