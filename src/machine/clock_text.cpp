/*
 * Converts between a fixed 11-character clock text and a count of hundredths of a second.
 * parseClock() checks the length and separators before twoDigits() reads the fields.
 */
#include "machine/clock_text.h"

#include <cstdio>

namespace askalot {
namespace {

// Two digits at `at` no greater than `most`.
std::optional<long> twoDigits(std::string_view text, std::size_t at, long most) {
    // Indexes without a bounds check, so it relies on parseClock() having checked the length.
    const auto digit = [&](std::size_t i) -> std::optional<long> {
        if (text[i] < '0' || text[i] > '9') return std::nullopt;
        return text[i] - '0';
    };
    const auto tens = digit(at);
    const auto units = digit(at + 1);
    // The missing-digit tests come first because the sum dereferences both digits.
    if (!tens || !units || *tens * 10 + *units > most) return std::nullopt;
    return *tens * 10 + *units;
}

}  // namespace

std::optional<long> parseClock(std::string_view text) {
    if (text.size() != 11 || text[2] != ':' || text[5] != ':' || text[8] != '.') return std::nullopt;
    const auto hours = twoDigits(text, 0, 23);
    const auto minutes = twoDigits(text, 3, 59);
    const auto seconds = twoDigits(text, 6, 59);
    const auto hundredths = twoDigits(text, 9, 99);
    if (!hours || !minutes || !seconds || !hundredths) return std::nullopt;
    // "01:02:03.04" gives 3723 seconds, so 372304.
    return ((*hours * 60 + *minutes) * 60 + *seconds) * 100 + *hundredths;
}

std::string clockText(long centiseconds) {
    char text[16];
    // An hour is 360000 hundredths; hours are not wrapped at 24.
    std::snprintf(text, sizeof text, "%02ld:%02ld:%02ld.%02ld", centiseconds / 360000, centiseconds / 6000 % 60,
                  centiseconds / 100 % 60, centiseconds % 100);
    return text;
}

}  // namespace askalot
