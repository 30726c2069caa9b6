/*
 * Runs the program headless and examines the screen, palette and timing at its first sleep, where
 * the opening's picture is complete. The run with an empty script is made once and shared, and
 * each test reads a different part of the same snapshot: the palette registers, the banner box,
 * the filled disc and the bursts outside it. Only the clock test makes further runs, to show that
 * the picture depends on the start time.
 */
#include "opening/colour_burst_opening.h"

#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <string>
#include <utility>

#include "services/pacing.h"
#include "support/headless_run.h"

namespace askalot {
namespace {

using testing::indexesOf;
using testing::rowText;
using testing::runScript;

// The opening ends in its two-second sleep over the banner: the first checkpoint of every run.
const Snapshot& bannerOf(const HeadlessResult& run) {
    // Manifest and snapshots share their indexes, so an index found by event picks the matching
    // picture. The result refers into the run and must not outlive it; at() throws if the run
    // never slept.
    return run.snapshots.at(indexesOf(run, CheckpointEvent::Sleep).at(0));
}

const HeadlessResult& noonRun() {
    static const HeadlessResult run = runScript("");
    return run;
}

bool insideDisc(int x, int y) {
    // Just inside the outline of the 106 by 88 ellipse round (155, 100).
    const double dx = (x - 155) / 104.0;
    // The half-axes are 2 less than the outline's, so the outline itself counts as outside: at
    // (49, 100) the sum is about 1.04.
    const double dy = (y - 100) / 86.0;
    return dx * dx + dy * dy < 1.0;
}

// The box is 21 by 3 character cells of 8 pixels: x 72 is the tenth column and y 88 the top of
// text row 12.
bool insideBanner(int x, int y) { return x >= 72 && x <= 239 && y >= 88 && y <= 111; }

TEST(ColourBurstOpeningTest, BurstsBloomForTheirPacedTimeThenTheBannerSleepsTwoSeconds) {
    const HeadlessResult& run = noonRun();
    const ManifestEntry& first = run.manifest.at(0);
    EXPECT_EQ(first.event, CheckpointEvent::Sleep);
    EXPECT_EQ(first.value, 2);
    EXPECT_EQ(first.mode, 13);
    EXPECT_EQ(first.row, 15);
    EXPECT_EQ(first.column, 1);
    // 25 palette passes of 256 writes and 25 bursts of 48 ring pairs, each paced, nothing else waited.
    EXPECT_EQ(first.time, 25 * (256 * kPaletteLoopRepetition + 48 * kRingLoopRepetition));
    // The opening plays nothing.
    ASSERT_FALSE(run.sounds.empty());
    EXPECT_GT(run.sounds.front().tick, first.tick);
}

TEST(ColourBurstOpeningTest, EveryRegisterHoldsTheFourBlueRamps) {
    const Snapshot& banner = bannerOf(noonRun());
    for (int r = 0; r < 256; ++r) {
        // Blue falls from 63 at register 1 to 1 at register 63, is 0 at register 64, and then
        // starts again at 63.
        const Rgb6 expected{0, 0, static_cast<uint8_t>((256 - r) % 64)};
        EXPECT_EQ(banner.palette[static_cast<std::size_t>(r)], expected) << "register " << r;
    }
}

TEST(ColourBurstOpeningTest, BannerIsABlackBoxWithTheGreetingInColourEleven) {
    const Snapshot& banner = bannerOf(noonRun());
    int glyphPixels = 0;
    for (int y = 88; y <= 111; ++y) {
        for (int x = 72; x <= 239; ++x) {
            const int colour = banner.pixel(x, y);
            if (colour != 0) ++glyphPixels;
            EXPECT_TRUE(colour == 0 || (colour == 11 && y >= 96 && y <= 103)) << x << "," << y << ": " << colour;
        }
    }
    // An empty box would pass the pixel checks above, so some lettering must be present.
    EXPECT_GT(glyphPixels, 100);
    EXPECT_EQ(rowText(banner, 12).substr(9, 21), std::string(21, ' '));
    EXPECT_EQ(rowText(banner, 13).substr(9, 21), " Welcome, to the.... ");
    EXPECT_EQ(rowText(banner, 14).substr(9, 21), std::string(21, ' '));
}

TEST(ColourBurstOpeningTest, DiscIsFilledInColourFourteenExceptInsideRingsOfFourteen) {
    const Snapshot& banner = bannerOf(noonRun());
    for (const auto& [x, y] : {std::pair{49, 100}, {261, 100}, {155, 12}, {155, 188}}) {
        EXPECT_EQ(banner.pixel(x, y), 14) << "outline at " << x << "," << y;
    }
    int discPixels = 0;
    int filled = 0;
    for (int y = 0; y < banner.height; ++y) {
        for (int x = 0; x < banner.width; ++x) {
            // The banner was drawn over the disc and holds colours 0 and 11, which would upset the
            // count.
            if (!insideDisc(x, y) || insideBanner(x, y)) continue;
            ++discPixels;
            const int colour = banner.pixel(x, y);
            if (colour == 14) ++filled;
            // Only the inner rings of a burst, walled in by its ring of 14, escape the fill.
            EXPECT_TRUE(colour >= 1 && colour <= 14) << x << "," << y << ": " << colour;
        }
    }
    EXPECT_GT(filled, discPixels * 9 / 10);
}

TEST(ColourBurstOpeningTest, BurstsOutsideTheDiscShadeOutToTheirRims) {
    const Snapshot& banner = bannerOf(noonRun());
    std::array<bool, 256> seen{};
    for (int y = 0; y < banner.height; ++y) {
        for (int x = 0; x < banner.width; ++x) {
            // The banner needs no exclusion here because its corners lie inside the disc.
            if (!insideDisc(x, y)) seen[banner.pixel(x, y)] = true;
        }
    }
    // Both directions are checked: colours 1 to 48 must each appear outside the disc, and 49 to
    // 255 must not. Colour 0, the background, is left out.
    for (int colour = 1; colour < 256; ++colour)
        EXPECT_EQ(seen[static_cast<std::size_t>(colour)], colour <= 48) << colour;
}

TEST(ColourBurstOpeningTest, TheClockDecidesWhereTheBurstsFall) {
    const Snapshot& noon = bannerOf(noonRun());
    EXPECT_EQ(bannerOf(runScript("", "12:00:00.00")).pixels, noon.pixels);
    // Each temporary run lives until the end of its statement, which is long enough for the
    // comparison.
    EXPECT_NE(bannerOf(runScript("", "07:30:15.42")).pixels, noon.pixels);
}

}  // namespace
}  // namespace askalot
