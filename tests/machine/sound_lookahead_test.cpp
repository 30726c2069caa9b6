/*
 * Simulates an audio device that renders fixed-size buffers and notes the tick at which each tone
 * starts. Tones go into the program's queue, the lookahead carries them over to its own played
 * queue, and the square wave renders from that one and reports the starts. Each round advances the
 * lookahead, renders, and then lets the program react, so a tone pushed by the callback can sound
 * in the next buffer at the earliest.
 */
#include "machine/sound_lookahead.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <ostream>
#include <vector>

#include "machine/square_wave.h"

namespace askalot {
namespace {

constexpr std::size_t kBuffer = 512;
constexpr uint64_t kLookahead = 2 * kBuffer;

struct Start {
    uint64_t tick;
    SoundItem item;
    friend bool operator==(const Start&, const Start&) = default;
};

void PrintTo(const Start& start, std::ostream* out) {
    *out << "{tick " << start.tick << ": " << start.item.frequency << " Hz, " << start.item.ticks << " ticks}";
}

// An audio device asking for buffer after buffer, with the program queuing between two of them what it
// queues when the queue wakes it.
struct Device {
    Device() {
        program.setWakeHook([this] { woken = true; });
        wave.setStartListener([this](uint64_t tick, SoundItem item) {
            if (item.frequency != 0) starts.push_back({tick, item});
        });
    }

    void playBuffers(int count, const std::function<void()>& whenWoken = {}) {
        std::vector<int16_t> samples(kBuffer);
        for (int buffer = 0; buffer < count; ++buffer) {
            const uint64_t end = wave.samplesRendered() + kBuffer;
            lookahead.advance(end, end + kLookahead);
            wave.render(samples);
            // Called at most once a buffer, however many wakes came. The flag is cleared
            // afterwards, so a wake raised by the callback's own pushes does not carry over.
            if (woken && whenWoken) whenWoken();
            woken = false;
        }
    }

    // Order matters: lookahead is built from program and wave from lookahead's played queue, so
    // they must be declared in this sequence.
    SoundQueue program;
    SoundLookahead lookahead{program};
    SquareWave wave{lookahead.played()};
    bool woken = false;
    std::vector<Start> starts;
};

TEST(SoundLookahead, ATonePushedWhenTheOneBeforeIsAboutToEndFollowsItWithoutAGap) {
    Device device;
    device.program.tryPush({455, 99});
    bool second = false;
    device.playBuffers(40, [&] {
        // The program's wait test: the first tone is in its last tick.
        if (!second && !device.program.busy()) second = device.program.tryPush({610, 99});
    });
    // Tick 99 begins at sample 8157, inside the buffer from 7680 to 8191, so the second tone must
    // be pushed by the callback at sample 7680 or earlier.
    EXPECT_EQ(device.starts, (std::vector<Start>{{0, {455, 99}}, {99, {610, 99}}}));
}

TEST(SoundLookahead, PlaysAToneQueuedInSilenceFromTheNextBuffer) {
    Device device;
    device.playBuffers(3);
    device.program.tryPush({440, 10});
    device.playBuffers(1);
    uint64_t firstTickOfTheBuffer = 0;
    while (SquareWave::tickStartSample(firstTickOfTheBuffer) < 3 * kBuffer) ++firstTickOfTheBuffer;
    // Three buffers are 1536 samples; tick 18 begins at 1483 and tick 19 at 1566, so the tone is
    // due at tick 19.
    EXPECT_EQ(device.starts, (std::vector<Start>{{firstTickOfTheBuffer, {440, 10}}}))
        << "silence is not played ahead, so nothing delays the tone";
}

TEST(SoundLookahead, KeepsEveryItemAndItsLengthThroughAFullQueue) {
    Device device;
    std::vector<Start> expected;
    uint64_t tick = 0;
    for (uint16_t note = 0; note < SoundQueue::kCapacity / 2; ++note) {
        const SoundItem sounding{static_cast<uint16_t>(131 + note), 69};
        device.program.tryPush(sounding);
        device.program.tryPush({0, 9});
        expected.push_back({tick, sounding});
        tick += 78;
    }
    device.playBuffers(300);
    EXPECT_EQ(device.starts, expected);
}

}  // namespace
}  // namespace askalot
