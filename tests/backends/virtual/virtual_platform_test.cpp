/*
 * Checks that scripted keys, the clock, sound and recorded checkpoints stay in step on a platform
 * where time is only computed. Service calls such as sleepSeconds and readKey advance the clock,
 * and the tests read the outcome from platform.now() and from the manifest, snapshots and audio
 * that the recorder gathers. A press with a wait in the script arrives at its own time and can cut
 * a sleep short; a press without one is handed over only when the program waits for a key.
 */
#include "backends/virtual/virtual_platform.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "machine/program_end.h"
#include "machine/ticks.h"
#include "runner/headless_runner.h"
#include "runner/run_recorder.h"
#include "services/services.h"

namespace askalot {
namespace {

using namespace std::chrono_literals;

// The services on the virtual platform, without the program: each test makes the calls a phase would.
struct Harness {
    explicit Harness(std::string_view script, long clock = kNoonCentiseconds)
        : platform(queue, parseKeyScript(script).presses, clock, recorder), services(platform, queue) {}

    std::vector<CheckpointEvent> events() const {
        std::vector<CheckpointEvent> events;
        for (const ManifestEntry& entry : result().manifest) events.push_back(entry.event);
        return events;
    }
    const HeadlessResult& result() const { return recorder.result(); }

    // Members are constructed in this order, whatever the initialiser list says: the platform is
    // given the queue and the recorder, and the services are given the platform, so each must come
    // after what it is given.
    RunRecorder recorder{std::nullopt};
    SoundQueue queue;
    VirtualPlatform platform;
    Services services;
};

// The first sample of queue tick k.
uint64_t tickSample(uint64_t k) { return (k * 48000 * 2048 + kTimerInputHz - 1) / kTimerInputHz; }

// A sleep lasts whole ticks of 65536 timer input cycles, about 54.9 ms each at 1193182 Hz, not the
// exact seconds asked for. Multiplying before dividing loses less than a nanosecond.
Time sleepLength(int seconds) { return Time(sleepTicks(seconds) * 65536LL * 1'000'000'000LL / kTimerInputHz); }

// The first press ends a five-second sleep at 1500 ms; the second is due at 1500 + 1000 = 2500 ms
// and ends the next sleep. It is never read, so no second Key event appears.
TEST(VirtualPlatform, AWaitedKeyLandsInsideASleepCountedFromThePreviousPress) {
    Harness run("<wait 1500>a<wait 1000>b");
    run.services.keyboard.sleepSeconds(5);
    EXPECT_EQ(run.platform.now(), 1500ms);
    EXPECT_EQ(run.services.keyboard.readKey(), "a");  // waiting in the queue: no time passes
    EXPECT_EQ(run.platform.now(), 1500ms);
    run.services.keyboard.sleepSeconds(5);
    EXPECT_EQ(run.platform.now(), 2500ms);
    EXPECT_EQ(run.events(), (std::vector{CheckpointEvent::Sleep, CheckpointEvent::Key, CheckpointEvent::Sleep}));
    EXPECT_EQ(run.result().manifest[0].value, 5);
    EXPECT_EQ(run.result().manifest[1].time, 1500ms);
}

// Without a wait the press cannot interrupt the sleep, which runs its full length; the read then
// gets it with no further time passing.
TEST(VirtualPlatform, AnUnwaitedKeyWaitsForAKeyRead) {
    Harness run("a");
    run.services.keyboard.sleepSeconds(2);
    EXPECT_EQ(run.platform.now(), sleepLength(2));
    EXPECT_EQ(run.services.keyboard.readKey(), "a");
    EXPECT_EQ(run.platform.now(), sleepLength(2));
}

TEST(VirtualPlatform, AKeyWaitJumpsTheClockToAWaitedKey) {
    Harness run("x<wait 2500>y");
    EXPECT_EQ(run.services.keyboard.readKey(), "x");
    EXPECT_EQ(run.platform.now(), 0ms);
    EXPECT_EQ(run.services.keyboard.readKey(), "y");
    EXPECT_EQ(run.platform.now(), 2500ms);
    // 48000 samples a second are 48 per millisecond, so 2500 ms give 120000.
    EXPECT_EQ(run.result().audio.size(), 2500u * 48);  // silence, but the whole run
}

// A deadline equal to now makes waitForInput a poll. The unwaited press is not delivered even when
// the deadline lies ahead: the clock simply runs to 10 ms.
TEST(VirtualPlatform, APollMeetsOnlyAWaitedKeyWhoseTimeHasCome) {
    Harness waited("<wait 0>a");
    EXPECT_TRUE(waited.platform.waitForInput(waited.platform.now()));
    Harness unwaited("a");
    EXPECT_FALSE(unwaited.platform.waitForInput(unwaited.platform.now()));
    EXPECT_FALSE(unwaited.platform.waitForInput(10ms));
    EXPECT_EQ(unwaited.platform.now(), 10ms);
}

TEST(VirtualPlatform, LineInputTypesTheScriptAtItsKeyWaits) {
    Harness run("hello\n");
    EXPECT_EQ(run.services.lineReader.inputLine("", true), "hello");
    EXPECT_EQ(run.events().front(), CheckpointEvent::Line);
}

TEST(VirtualPlatform, ScriptEndSnapshotsTheShownScreenAndEndsWithStatusThree) {
    Harness run("q");
    run.services.keyboard.readKey();
    run.services.text.printText("Hi");
    // Stays -1 if nothing is thrown, so a missing ProgramEnd fails the status check.
    int status = -1;
    try {
        run.services.keyboard.readKey();
    } catch (const ProgramEnd& end) {
        status = end.status;
    }
    EXPECT_EQ(status, kScriptEndStatus);
    // The second read records its Key checkpoint before it finds the script used up, hence two Key
    // events ahead of ScriptEnd.
    ASSERT_EQ(run.events(), (std::vector{CheckpointEvent::Key, CheckpointEvent::Key, CheckpointEvent::ScriptEnd}));
    const ManifestEntry& last = run.result().manifest.back();
    EXPECT_EQ(last.row, run.services.screen.cursorRow());
    EXPECT_EQ(last.column, run.services.screen.cursorColumn());
    EXPECT_TRUE(std::ranges::equal(run.result().snapshots.back().pixels, run.services.screen.pixels()));
}

TEST(VirtualPlatform, PlaysTheQueueAsTimePassesAndWakesTheWaitAtATick) {
    Harness run("");
    ASSERT_TRUE(run.queue.tryPush({440, 10}));
    ASSERT_TRUE(run.queue.tryPush({0, 5}));
    const Time deadline = 100ms;
    int wakes = 0;
    while (run.platform.now() < deadline) {
        EXPECT_FALSE(run.platform.waitForInput(deadline));
        const Time now = run.platform.now();
        // The deadline need not fall on a tick, so the last return is exempt from the checks
        // below.
        if (now == deadline) break;
        ++wakes;
        // A wake stops the clock where a queue tick begins.
        const auto tick = static_cast<uint64_t>(floorTo<QueueTicks>(now).count());
        // Tick 1 begins at sample 82.39, so its first whole sample is 83, and the clock stops at
        // 83 / 48000 s rounded up, 1729167 ns.
        EXPECT_EQ(now, ceilTo<Time>(Samples(static_cast<int64_t>(tickSample(tick))))) << "wake " << wakes;
        // Time and sound stay in step: the tick's first sample has been played, nothing beyond it.
        EXPECT_EQ(run.result().audio.size(), tickSample(tick) + 1);
    }
    EXPECT_GE(wakes, 1);
    EXPECT_EQ(static_cast<int64_t>(run.result().audio.size()), ceilTo<Samples>(deadline).count());
    // The tone lasts 10 ticks, so the silent item starts at tick 10.
    EXPECT_EQ(run.result().sounds, (std::vector<SoundStart>{{0, {440, 10}}, {10, {0, 5}}}));

    const auto loudest = [&](uint64_t from, uint64_t to) {
        int most = 0;
        for (uint64_t i = from; i < to; ++i) most = std::max(most, std::abs(int{run.result().audio[i]}));
        return most;
    };
    // Tick 0 is left out of the tone's range and tick 10 out of the quiet one, which keeps the
    // changeovers from deciding the result.
    const int tone = loudest(tickSample(1), tickSample(10));
    EXPECT_GT(tone, 1000);
    EXPECT_LT(loudest(tickSample(11), tickSample(30)), tone / 100);
}

// Keeps the clock's moves and the screen each was reported with.
struct ClockLog final : RunObserver {
    // The version is copied at the time of the move because the screen goes on changing; the
    // pointer serves only to check which screen was reported.
    struct Move {
        Time until;
        const Screen* shown;
        uint64_t version;
    };
    void checkpointReached(const Checkpoint&, Time, const Screen&) override {}
    void scriptEnded(Time, const Screen&) override {}
    void soundStarted(uint64_t, SoundItem) override {}
    void audioRendered(std::span<const int16_t>) override {}
    void clockAdvanced(Time until, const Screen& shown) override { moves.push_back({until, &shown, shown.version()}); }
    std::vector<Move> moves;
};

TEST(VirtualPlatform, TellsEveryMoveOfTheClockWithTheScreenShownUntilThen) {
    ClockLog log;
    SoundQueue queue;
    VirtualPlatform platform(queue, parseKeyScript("<wait 1500>a").presses, kNoonCentiseconds, log);
    Services services(platform, queue);
    services.keyboard.sleepSeconds(1);
    const std::size_t sleeping = log.moves.size();
    const uint64_t blank = services.screen.version();
    services.text.printText("Hi");
    EXPECT_EQ(services.keyboard.readKey(), "a");  // the clock jumps to the waited key with "Hi" on the screen

    ASSERT_GE(sleeping, 1u);
    // The read jumps to the waited key in a single move, however long the gap.
    ASSERT_EQ(log.moves.size(), sleeping + 1);
    EXPECT_EQ(log.moves[sleeping - 1].until, sleepLength(1));
    EXPECT_EQ(log.moves.back().until, 1500ms);
    EXPECT_EQ(platform.now(), 1500ms);
    for (std::size_t i = 0; i < log.moves.size(); ++i) {
        EXPECT_EQ(log.moves[i].shown, &services.screen) << i;
        EXPECT_EQ(log.moves[i].version, i < sleeping ? blank : services.screen.version()) << i;
        if (i > 0) {
            EXPECT_GE(log.moves[i].until, log.moves[i - 1].until) << i;
        }
    }
    // Without a change of version the loop above could not tell the two screens apart.
    EXPECT_NE(blank, services.screen.version());
}

// A day has 8640000 centiseconds, so the clock starts one short of midnight. 25 ms add 2.5, giving
// 8640001.5, which wraps and is cut to 1.
TEST(VirtualPlatform, TheTimeOfDayRunsOnFromTheClockAndWrapsAtMidnight) {
    Harness run("<wait 25>a", 8'639'999);
    EXPECT_EQ(run.platform.timeOfDayCentiseconds(), 8'639'999);
    run.services.keyboard.readKey();
    EXPECT_EQ(run.platform.timeOfDayCentiseconds(), 1);
}

}  // namespace
}  // namespace askalot
