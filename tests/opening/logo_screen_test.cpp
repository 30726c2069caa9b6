/*
 * Checks the logo screen from one shared headless run, using the snapshots taken at its pauses and
 * at its closing sleep. Expected pictures are built as sets of pixels, by a small line routine or
 * by redrawing the strokes on a fresh screen, and compared one colour at a time, so that
 * overlapping parts of the screen can be tested apart. The music is checked from the recorded
 * sound starts, whose ticks are also set against those of the pauses.
 */
#include "opening/logo_screen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdlib>
#include <initializer_list>
// clang-format off
#include <stdexcept>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "opening/logo_strokes.h"
#include "services/graphics_screen.h"
#include "services/palettes.h"
#include "machine/screen.h"
#include "services/text_screen.h"
#include "support/headless_run.h"
#include "support/pixels.h"

namespace askalot {
namespace {

using testing::indexesOf;
using testing::rowText;
using testing::runScript;
using testing::Pixels;
using testing::pixelsOf;

// The program runs once, on first use, and the result lives until the end of the test program. The
// snapshot pointers handed out below rely on that.
const HeadlessResult& run() {
    static const HeadlessResult result = runScript("");
    return result;
}
// clang-format on

void addLine(Pixels& pixels, std::pair<int, int> from, std::pair<int, int> to) {
    // One step for each pixel along the longer axis, both ends included. The frame's lines are
    // level, upright or at 45 degrees, so the integer division leaves no remainder: from (55, 12)
    // to (60, 17) takes five steps of one pixel each way.
    const int steps = std::max(std::abs(to.first - from.first), std::abs(to.second - from.second));
    // clang-format off
    for (int i = 0; i <= steps; ++i) {
        pixels.insert({from.first + (to.first - from.first) * i / steps, from.second + (to.second - from.second) * i / steps});
    }
    // clang-format on
}

// The 20 title pauses, the pause between the sparkles, and the sleep that ends the screen.
struct LogoCheckpoints {
    std::vector<const Snapshot*> titlePauses;
    const Snapshot* sparklePause;
    const Snapshot* lastSleep;
};

LogoCheckpoints logoCheckpoints() {
    const std::vector<std::size_t> pauses = indexesOf(run(), CheckpointEvent::Pause);
    // The first sleep of the run belongs to the opening's banner, so the logo screen's own is the
    // second, at index 1.
    LogoCheckpoints found{{}, nullptr, &run().snapshots.at(indexesOf(run(), CheckpointEvent::Sleep).at(1))};
    for (const std::size_t i : pauses) {
        // The pauses are told apart by their length alone: 2000 for the title flashes and 8100 for
        // the sparkle.
        if (run().manifest[i].value == 2000) found.titlePauses.push_back(&run().snapshots[i]);
        if (run().manifest[i].value == 8100) found.sparklePause = &run().snapshots[i];
    }
    // Throws here so that the tests never follow a null pointer.
    if (found.sparklePause == nullptr) throw std::out_of_range("no pause between the sparkles");
    return found;
}

TEST(LogoScreenTest, PausesComeInOrderWithTheStandardPalette) {
    std::vector<long> steps;
    for (const std::size_t i : indexesOf(run(), CheckpointEvent::Pause)) {
        steps.push_back(run().manifest[i].value);
        EXPECT_EQ(run().manifest[i].mode, 13);
        // Without the detour through mode 7 the logo would stand in the opening's blue ramps.
        EXPECT_EQ(run().snapshots[i].palette, vgaDefaultPalette());
    }
    std::vector<long> expected(20, 2000);
    expected.push_back(8100);
    // Comparing the whole list also shows that the run contains no other pause, and that the long
    // one comes last.
    EXPECT_EQ(steps, expected);
}

TEST(LogoScreenTest, DoubleFrameIsExactlyTheSixteenMagentaLines) {
    Pixels frame;
    const std::array<std::pair<int, int>, 4> outer{{{55, 12}, {255, 12}, {255, 162}, {55, 162}}};
    const std::array<std::pair<int, int>, 4> inner{{{60, 17}, {250, 17}, {250, 157}, {60, 157}}};
    for (std::size_t i = 0; i < 4; ++i) {
        addLine(frame, outer[i], outer[(i + 1) % 4]);
        addLine(frame, inner[i], inner[(i + 1) % 4]);
        // Joins the matching corners of the two rectangles with a short diagonal.
        addLine(frame, outer[i], inner[i]);
    }
    // Set equality fails on a stray pixel of colour 5 as well as on a missing one.
    EXPECT_EQ(pixelsOf(*logoCheckpoints().lastSleep, 5), frame);
}

TEST(LogoScreenTest, LetteringIsTheLogoStrokesDrawnFromTheCentre) {
    Screen screen;
    TextScreen text(screen);
    GraphicsScreen graphics(screen, text);
    // The mode is set before drawing, so the strokes start from the same graphics state as in the
    // program's run.
    graphics.setMode(13);
    for (const std::string_view strokes : kLogoStrokes) graphics.draw(strokes);
    const Snapshot drawn = snapshotOf(screen);

    // Looking at both the first title pause and the end shows that the later drawing leaves the
    // lettering intact.
    for (const Snapshot* snapshot : {logoCheckpoints().titlePauses.front(), logoCheckpoints().lastSleep}) {
        EXPECT_EQ(pixelsOf(*snapshot, 2), pixelsOf(drawn, 2));
    }
}

TEST(LogoScreenTest, TitleFlashesRedAndLightBlueBelowTheFrame) {
    const std::vector<const Snapshot*> pauses = logoCheckpoints().titlePauses;
    ASSERT_EQ(pauses.size(), 20u);
    for (std::size_t i = 0; i < pauses.size(); ++i) {
        const Snapshot& snapshot = *pauses[i];
        // Flashes alternate from red on the even pauses, so the twentieth, index 19, leaves the
        // title in light blue, colour 9.
        const int colour = i % 2 == 0 ? 4 : 9;
        EXPECT_EQ(rowText(snapshot, 23), std::string(13, ' ') + "Askalot!" + std::string(19, ' ')) << "pause " << i;
        // Text row 23 covers y 176 to 183, and the eight letters after 13 blanks cover x 104 to
        // 167.
        for (int y = 176; y <= 183; ++y) {
            for (int x = 104; x <= 167; ++x) {
                const int pixel = snapshot.pixel(x, y);
                EXPECT_TRUE(pixel == 0 || pixel == colour) << "pause " << i << " at " << x << "," << y;
            }
        }
    }
}

TEST(LogoScreenTest, SparkleGrowsFromAThreePixelCrossToAFivePixelOne) {
    const auto cross = [](int arm) {
        Pixels pixels;
        // Draws both diagonals through (222, 50), so the cross stands like an X. An arm of 1 gives
        // 5 pixels across a width of 3, an arm of 2 gives 9 across a width of 5; the centre is
        // inserted twice but counted once.
        for (int d = -arm; d <= arm; ++d) pixels.insert({{222 + d, 50 + d}, {222 + d, 50 - d}});
        return pixels;
    };
    EXPECT_EQ(pixelsOf(*logoCheckpoints().sparklePause, 14), cross(1));
    EXPECT_EQ(pixelsOf(*logoCheckpoints().lastSleep, 14), cross(2));

    // Lines only: nothing on the screen but the letters, the frame, the title and the sparkle.
    std::set<int> colours;
    for (const uint8_t pixel : logoCheckpoints().lastSleep->pixels) colours.insert(pixel);
    EXPECT_EQ(colours, (std::set<int>{0, 2, 5, 9, 14}));
}

// clang-format off
TEST(LogoScreenTest, ScaleRunsAndJinglePlayWithoutGapsAndTheSparkleFollowsTheJingle) {
    // A tone and the silence after it, both in ticks. The longer jingle notes split 7 to 1: of 600
    // ticks, 525 sound and 75 are silent.
    struct Note {
        int frequency;
        int sounding;
        int silent;
    };
    std::vector<Note> notes;
    for (const std::array<int, 7>& octave : std::array<std::array<int, 7>, 4>{{
             {65, 73, 82, 87, 98, 110, 123},
             {131, 147, 165, 175, 196, 220, 247},
             {262, 294, 330, 349, 392, 440, 494},
             {523, 587, 659, 699, 784, 880, 988},
         }}) {
        for (const int frequency : octave) notes.push_back({frequency, 64, 9});
    }
    for (const Note& note : std::initializer_list<Note>{{1047, 64, 9}, {1175, 64, 9}, {1319, 64, 9}, {1397, 64, 9},
                                                        {1568, 525, 75}, {1568, 105, 15}, {1568, 105, 15},
                                                        {1568, 210, 30}, {1568, 210, 30}, {2093, 525, 75},
                                                        {131, 69, 9}}) {
        notes.push_back(note);
    }

    const std::vector<SoundStart>& sounds = run().sounds;
    // Each note takes two entries, a tone and a rest, so the 39 notes need 78. More may follow,
    // since the run goes on after this screen.
    ASSERT_GE(sounds.size(), 2 * notes.size());
    const ManifestEntry& lastTitlePause = run().manifest.at(indexesOf(run(), CheckpointEvent::Pause).at(19));
    EXPECT_GT(sounds.front().tick, lastTitlePause.tick);
    for (std::size_t i = 0; i < notes.size(); ++i) {
        const SoundStart& on = sounds[2 * i];
        const SoundStart& off = sounds[2 * i + 1];
        EXPECT_EQ(on.item, (SoundItem{static_cast<uint16_t>(notes[i].frequency), static_cast<uint16_t>(notes[i].sounding)})) << "note " << i;
        EXPECT_EQ(off.item, (SoundItem{0, static_cast<uint16_t>(notes[i].silent)})) << "note " << i;
        EXPECT_EQ(off.tick, on.tick + on.item.ticks) << "note " << i;
        if (i > 0) {
            // The next tone must start exactly when the rest ends: a scale note begun at tick t
            // has its rest at t + 64 and its successor at t + 73.
            EXPECT_EQ(on.tick, sounds[2 * i - 1].tick + sounds[2 * i - 1].item.ticks) << "gap before note " << i;
        }
    }
    // The first sparkle is drawn while the jingle's last low C sounds.
    const SoundStart& lowC = sounds[2 * notes.size() - 2];
    const ManifestEntry& sparklePause = run().manifest.at(indexesOf(run(), CheckpointEvent::Pause).at(20));
    // One tick of leeway is given because the queue's wait test already ends in the last tick
    // before the final tone starts.
    EXPECT_GE(sparklePause.tick + 1, lowC.tick);
    EXPECT_LT(sparklePause.tick, lowC.tick + lowC.item.ticks);
}
// clang-format on

}  // namespace
}  // namespace askalot
