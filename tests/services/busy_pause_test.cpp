#include "services/busy_pause.h"

#include <gtest/gtest.h>

#include <string>

#include "machine/sound_queue.h"
#include "services/pacing.h"
#include "services/services.h"

namespace askalot {
namespace {

using namespace std::chrono_literals;

// A clock like the window's: every wait that blocks wakes `overshoot` after its deadline (coarse timers,
// a frame drawn on the way); polls take no time.
class LateWakingPlatform final : public Platform {
public:
    explicit LateWakingPlatform(Time overshoot) : overshoot_(overshoot) {}

    Time now() override { return now_; }
    long timeOfDayCentiseconds() override { return 0; }
    void show(const Screen&) override {}
    std::optional<Input> waitForInput(Time deadline) override {
        if (deadline > now_) now_ = deadline + overshoot_;
        return std::nullopt;
    }

    void spend(Time work) { now_ += work; }

private:
    Time overshoot_;
    Time now_{};
};

struct Harness {
    explicit Harness(Time overshoot) : platform(overshoot), services(platform, queue) {}
    LateWakingPlatform platform;
    SoundQueue queue;
    Services services;
};

struct OvershootCase {
    const char* what;
    Time overshoot;
};

class BackToBackPauses : public ::testing::TestWithParam<OvershootCase> {};

// Each pause makes up what the one before overran, so four pauses of 0.1 s take 0.4 s and at most the
// last overrun; without the make-up every pause would add its own.
TEST_P(BackToBackPauses, LastAsLongAsTheirStepsAddUpTo) {
    Harness run(GetParam().overshoot);
    for (int pause = 0; pause < 4; ++pause) busyPause(run.services, 2000);
    EXPECT_GE(run.platform.now(), 400ms);
    EXPECT_LE(run.platform.now(), 400ms + GetParam().overshoot);
}

INSTANTIATE_TEST_SUITE_P(Pacer, BackToBackPauses,
                         ::testing::Values(OvershootCase{"exact", 0ms}, OvershootCase{"coarse_waits", 700us},
                                           OvershootCase{"frames_drawn", 8ms}),
                         [](const auto& info) { return std::string(info.param.what); });

// A ring loop whose drawing overran its last step: the palette loop after it makes up the time.
TEST(Pacer, MakesUpWorkDoneInTheLastStepOfTheLoopBefore) {
    Harness run(0ms);
    Pacer rings(run.services, kRingLoopRepetition);
    for (int k = 0; k < 48; ++k) {
        run.platform.spend(k == 47 ? 5ms : 100us);
        rings.step();
    }
    rings.finish();
    EXPECT_EQ(run.platform.now(), 48 * kRingLoopRepetition + 3ms);
    Pacer palette(run.services, kPaletteLoopRepetition);
    for (int i = 0; i < 256; ++i) palette.step();
    palette.finish();
    EXPECT_EQ(run.platform.now(), 48 * kRingLoopRepetition + 256 * kPaletteLoopRepetition);
}

// A loop held up for long (the program was stopped) is made up only to the limit: the next pause still
// shows for the rest of its length.
TEST(Pacer, MakesUpNoMoreThanTheLimit) {
    Harness run(0ms);
    Pacer held(run.services, kBusyPauseStep);
    held.step();
    run.platform.spend(1s);
    held.finish();
    const Time resumed = run.platform.now();
    busyPause(run.services, 2000);
    EXPECT_EQ(run.platform.now() - resumed, 100ms - kPacingCatchUpLimit);
}

}  // namespace
}  // namespace askalot
