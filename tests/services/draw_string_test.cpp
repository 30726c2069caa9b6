/*
 * Checks the reader that turns a drawing string into move, blind and paint steps. A table pairs
 * texts with the steps and fault position expected, and random texts then check that reading ends
 * whatever the input. Both pull steps until the reader gives none, and only then ask whether it
 * stopped at a fault or at the end of the text.
 */
#include "services/draw_string.h"

#include <gtest/gtest.h>

#include <optional>
#include <random>
#include <string>
#include <vector>

namespace askalot {
namespace {

constexpr DrawStep move(int dx, int dy) { return {DrawStep::Kind::Move, dx, dy}; }
constexpr DrawStep blind() { return {DrawStep::Kind::Blind}; }
// A paint step keeps its colour and border in the two numbers that a move uses for dx and dy.
constexpr DrawStep paint(int colour, int border) { return {DrawStep::Kind::Paint, colour, border}; }

struct Reading {
    std::vector<DrawStep> steps;
    std::optional<std::size_t> faultAt;
};

Reading readAll(std::string_view text) {
    DrawStringReader reader(text);
    Reading reading;
    while (const auto step = reader.next()) reading.steps.push_back(*step);
    // A finished reader must stay finished, after a fault as well as at the end.
    EXPECT_FALSE(reader.next()) << "a finished reader gave another step for \"" << text << "\"";
    if (reader.fault()) reading.faultAt = reader.fault()->position;
    return reading;
}

struct ReadCase {
    const char* text;
    std::vector<DrawStep> steps;
    std::optional<std::size_t> faultAt;
};

// Up is negative y, so E3 moves (3, -3). Blanks inside a number are skipped: "L 1 2\t3" moves 123
// left. A number has at most four digits, so "U12345" faults at position 5, the fifth digit. A
// border may be left out after the comma and is then 0, but a missing comma is a fault.
const ReadCase kReadCases[] = {
    {"", {}, {}},
    {"UD1", {move(0, -1), move(0, 1)}, {}},
    {"bru20", {blind(), move(1, 0), move(0, -20)}, {}},
    {"E3F3G3H3", {move(3, -3), move(3, 3), move(-3, 3), move(-3, -3)}, {}},
    {"L 1 2\t3", {move(-123, 0)}, {}},
    {" R+5 d - 7 ", {move(5, 0), move(0, -7)}, {}},
    {"U9999D0009", {move(0, -9999), move(0, 9)}, {}},
    {"p4, bl250bd150U300", {paint(4, 0), blind(), move(-250, 0), blind(), move(0, 150), move(0, -300)}, {}},
    {"P14,14", {paint(14, 14)}, {}},
    {"P14, E1", {paint(14, 0), move(1, -1)}, {}},
    {"P5,bl3", {paint(5, 0), blind(), move(-3, 0)}, {}},
    {"P 3 , 2 5 5", {paint(3, 255)}, {}},
    {"P2,", {paint(2, 0)}, {}},
    // Faults: the steps before them stand, nothing after them is read.
    {"U5ZR1", {move(0, -5)}, 2},
    {"M10,10", {}, 0},
    {"R1,", {move(1, 0)}, 2},
    {"P5 U1", {}, 3},
    {"P5", {}, 2},
    {"P,3", {}, 1},
    {"P256,0", {}, 1},
    {"P1,-1", {}, 3},
    {"U12345", {}, 5},
    {"U1 2 3 4 5", {}, 9},
    {"R1U-", {move(1, 0)}, 4},
};

TEST(DrawStringReader, ReadsStepsAndStopsAtTheFirstFault) {
    for (const ReadCase& c : kReadCases) {
        const Reading reading = readAll(c.text);
        EXPECT_EQ(reading.steps, c.steps) << "\"" << c.text << "\"";
        EXPECT_EQ(reading.faultAt, c.faultAt) << "\"" << c.text << "\"";
    }
}

// Any text, however broken, is read to an end and never yields more steps than it has characters.
TEST(DrawStringReader, EndsOnAnyText) {
    const std::string alphabet = "UDLREFGHBPbpMX0123456789+-, \t;";
    // The fixed seed gives the same texts on each run.
    std::mt19937 random(11);
    for (int round = 0; round < 2000; ++round) {
        std::string text(random() % 24, ' ');
        for (char& ch : text) ch = alphabet[random() % alphabet.size()];
        DrawStringReader reader(text);
        std::size_t steps = 0;
        while (reader.next()) ASSERT_LE(++steps, text.size()) << "\"" << text << "\"";
        if (reader.fault()) {
            // A position equal to the size is allowed: the fault is then that the text ended too
            // soon.
            EXPECT_LE(reader.fault()->position, text.size()) << "\"" << text << "\"";
        }
    }
}

}  // namespace
}  // namespace askalot
