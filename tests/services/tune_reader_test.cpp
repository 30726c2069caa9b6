/*
 * Turns tune strings into lists of sounds and compares them item by item, with no queue or clock
 * involved. A reading carries three things: the items, the settings as they stood at the end, and
 * a fault if the text broke a rule. After a fault, the items and settings read before it remain.
 * The settings of one reading can be handed to the next, which is how a tune continues where
 * another stopped.
 */
#include "services/tune_reader.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace askalot {
namespace {

using Items = std::vector<SoundItem>;

// clang-format off
const std::map<std::string, std::string, std::less<>> kTexts = {
    {"SCALE", "CDEFGAB"},
    {"LOOP", "CXLOOP;"},
    {"D1", "CXD2;"}, {"D2", "CXD3;"}, {"D3", "CXD4;"}, {"D4", "CXD5;"}, {"D5", "CXD6;"}, {"D6", "C"},
};
// clang-format on

const std::string* lookUp(std::string_view name) {
    // The map's transparent comparison lets a string_view be looked up without building a string.
    // The pointer returned stays good because the map is constant.
    const auto found = kTexts.find(name);
    return found == kTexts.end() ? nullptr : &found->second;
}

// Serves the D1 chain: five texts add one C each before passing on, and D6 adds the sixth.
Items repeated(const Items& pattern, int times) {
    Items items;
    for (int time = 0; time < times; ++time) items.insert(items.end(), pattern.begin(), pattern.end());
    return items;
}

// Without a second argument the reading starts from default settings, so one case cannot affect
// the next.
TuneReading read(std::string_view tune, TuneSettings settings = {}) { return readTune(tune, settings, lookUp); }

TEST(NoteFrequency, MatchesTheTableOfEveryOctave) {
    constexpr int kTable[7][12] = {
        {65, 69, 73, 78, 82, 87, 93, 98, 104, 110, 117, 123},
        {131, 139, 147, 156, 165, 175, 185, 196, 208, 220, 233, 247},
        {262, 277, 294, 311, 330, 349, 370, 392, 415, 440, 466, 494},
        {523, 554, 587, 622, 659, 699, 740, 784, 831, 880, 932, 988},
        {1047, 1109, 1175, 1245, 1319, 1397, 1480, 1568, 1661, 1760, 1865, 1976},
        {2093, 2218, 2350, 2489, 2637, 2794, 2960, 3136, 3323, 3520, 3730, 3951},
        {4186, 4435, 4699, 4978, 5274, 5588, 5920, 6272, 6645, 7040, 7459, 7902},
    };
    // Doubling the octave below is not enough: B goes from 1976 to 3951, not 3952, so each entry
    // is compared with the table.
    for (int octave = 0; octave <= 6; ++octave) {
        for (int semitone = 0; semitone < 12; ++semitone) {
            EXPECT_EQ(noteFrequency(semitone, octave), kTable[octave][semitone])
                << "octave " << octave << " semitone " << semitone;
        }
    }
}

struct Reading {
    const char* tune;
    Items items;
};

// A note is a sounding part and a silent part, cut to whole ticks separately. A quarter note
// therefore gives 262 + 37 = 299, although the same note played legato lasts 300.
TEST(ReadTune, LengthsAtTheDefaultTempo) {
    // clang-format off
    const Reading kCases[] = {
        {"C2", {{1047, 525}, {0, 75}}}, {"C4", {{1047, 262}, {0, 37}}}, {"C5", {{1047, 210}, {0, 30}}},
        {"C10", {{1047, 105}, {0, 15}}}, {"C15", {{1047, 69}, {0, 9}}}, {"C16", {{1047, 64}, {0, 9}}},
        {"P11", {{0, 108}}},
    };
    // clang-format on
    for (const Reading& c : kCases) EXPECT_EQ(read(c.tune).items, c.items) << c.tune;
}

TEST(ReadTune, NotesRestsAndSettings) {
    // clang-format off
    const Reading kCases[] = {
        // blanks, tabs and letter case count for nothing, even between the digits of a number
        {"o 1 l 1\t5 c", {{131, 69}, {0, 9}}},
        {"C#D-c+B-", {{1109, 262}, {0, 37}, {1109, 262}, {0, 37}, {1109, 262}, {0, 37}, {1865, 262}, {0, 37}}},
        // octave steps stop at 0 and 6
        {"O6>C O0<C O3>C", {{4186, 262}, {0, 37}, {65, 262}, {0, 37}, {1047, 262}, {0, 37}}},
        // legato has no silent part, staccato a quarter; a silent part of 0 units is left out
        {"MLC MSC MNT255C64", {{1047, 300}, {1047, 225}, {0, 75}, {1047, 6}}},
        // each dot adds half of what the one before added
        {"C. C..", {{1047, 393}, {0, 55}, {1047, 459}, {0, 64}}},
        {"T32L1C", {{1047, 3937}, {0, 562}}},
        {"P0 P 1 1. N0 N1 N84", {{0, 162}, {0, 300}, {65, 262}, {0, 37}, {7902, 262}, {0, 37}}},
        // X plays the text at that point and goes on after the reference
        {"O1L15XSCALE;P11 xscale ;",
         {{131, 69}, {0, 9}, {147, 69}, {0, 9}, {165, 69}, {0, 9}, {175, 69}, {0, 9}, {196, 69}, {0, 9},
          {220, 69}, {0, 9}, {247, 69}, {0, 9}, {0, 108}, {131, 69}, {0, 9}, {147, 69}, {0, 9}, {165, 69},
          {0, 9}, {175, 69}, {0, 9}, {196, 69}, {0, 9}, {220, 69}, {0, 9}, {247, 69}, {0, 9}}},
        {"XD1;", repeated({{1047, 262}, {0, 37}}, 6)},  // six deep is allowed
        {"L16 O 0 MB MF", {}},
    };
    // clang-format on
    for (const Reading& c : kCases) {
        // In the case with P0, that rest adds no item, "P 1 1." reads as a dotted P11 of 108 + 54
        // = 162 ticks, and N0 is a rest of the current length, 300. N1 and N84 are the lowest and
        // highest notes, 65 and 7902.
        const TuneReading reading = read(c.tune);
        EXPECT_FALSE(reading.fault) << c.tune;
        EXPECT_EQ(reading.items, c.items) << c.tune;
    }
}

TEST(ReadTune, SettingsCarryOverAndRestsKeepThem) {
    const TuneReading jingle = read("O4CDEFL2GL10GL10GL5GL5GO5L2CO1L15C");
    EXPECT_EQ(jingle.settings.octave, 1);
    EXPECT_EQ(jingle.settings.length, 15);
    const TuneReading next = read("cdefedcfedcdcP11MSMBT200", jingle.settings);
    // Thirteen notes of two items each, then one rest. The rest's own length of 11 does not
    // replace the L15 carried over from the jingle, and T200 comes too late to shorten anything.
    ASSERT_EQ(next.items.size(), 27u);
    EXPECT_EQ(next.items[0], (SoundItem{131, 69}));
    EXPECT_EQ(next.items[24], (SoundItem{131, 69}));
    EXPECT_EQ(next.items[26], (SoundItem{0, 108}));
    const TuneSettings expected{200, 15, 1, Articulation::Staccato, false};
    EXPECT_EQ(next.settings, expected);
}

struct Fault {
    const char* tune;
    std::size_t itemsBefore;  // what was read before the fault stays
};

TEST(ReadTune, StopsAtAFault) {
    // clang-format off
    const Fault kCases[] = {
        {"CZ", 2}, {"C;", 2}, {"C\x01", 2}, {"O7", 0}, {"O", 0}, {"OC", 0}, {"L0", 0}, {"L65", 0},
        {"T31", 0}, {"T256", 0}, {"P65", 0}, {"P", 0}, {"C0", 0}, {"C65", 0}, {"N85", 0}, {"N", 0},
        {"L00016", 0}, {"O1 2", 0}, {"B#", 0}, {"C-", 0}, {"E#", 0}, {"F-", 0}, {"e+", 0}, {"M", 0},
        {"MX", 0}, {"CX", 2}, {"XNONE;", 0}, {"X;", 0}, {"XSCALE", 0},
        {"XLOOP;", 12},  // a text that plays itself stops at the seventh level
    };
    // clang-format on
    for (const Fault& c : kCases) {
        // A plain C leaves two items. XLOOP; plays one C at each of the six allowed levels, hence
        // 12 before the fault.
        const TuneReading reading = read(c.tune);
        EXPECT_TRUE(reading.fault) << c.tune;
        EXPECT_EQ(reading.items.size(), c.itemsBefore) << c.tune;
    }
}

TEST(ReadTune, SettingsBeforeAFaultHold) {
    const TuneReading reading = read("O2L8T60Q");
    ASSERT_TRUE(reading.fault);
    EXPECT_EQ(reading.fault->what, "unknown tune command");
    // Positions count from 0: O2, L8 and T60 take 0 to 6.
    EXPECT_EQ(reading.fault->position, 7u);
    EXPECT_EQ(reading.settings.octave, 2);
    EXPECT_EQ(reading.settings.length, 8);
    EXPECT_EQ(reading.settings.tempo, 60);
}

TEST(ReadTune, NamesTheTextAFaultIsIn) {
    const TuneReading reading = read("CXLOOP;");
    ASSERT_TRUE(reading.fault);
    EXPECT_EQ(reading.fault->what, "X references nested more than six deep");
    EXPECT_EQ(reading.fault->text, "CXLOOP;");
    // The position is counted within the text named by the fault, where the X stands at index 1.
    EXPECT_EQ(reading.fault->position, 1u);
}

TEST(QueueTicksForUnits, AddsHalfAndStopsAtTheLargestCount) {
    // Half is added in whole numbers: 53 + 26 = 79. 43690 + 21845 reaches 65535 exactly; one unit
    // more would make 65536, which a 16-bit count would wrap to 0, so the result is held at the
    // largest value.
    const std::pair<long, uint16_t> kCases[] = {{0, 0},         {1, 1},         {2, 3},          {53, 79},
                                                {43690, 65535}, {43691, 65535}, {1000000, 65535}};
    for (const auto& [units, ticks] : kCases) EXPECT_EQ(queueTicksForUnits(units), ticks) << units;
}

}  // namespace
}  // namespace askalot
