/*
 * Turns a float into text: a minus sign or a space, the number, then a trailing space. snprintf
 * rounds the magnitude, and the layout works only on the digits and exponent taken from its
 * output. Plain notation is used while it fits; otherwise the form has an E exponent.
 */
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string>

#include "services/text_screen.h"

namespace askalot {

namespace {

constexpr int kSignificantDigits = 7;

}  // namespace

std::string numberForm(float value) {
    // A value that is no number at all is written as its nearest stand-in rather than garbled.
    if (std::isnan(value)) value = 0.0F;
    if (std::isinf(value)) value = std::copysign(std::numeric_limits<float>::max(), value);

    // Negative zero does not compare below zero, so it also gives " 0 ".
    std::string text = value < 0.0F ? "-" : " ";
    if (value == 0.0F) return text + "0 ";

    // Rounded to 7 significant digits: "d.dddddde+XX".
    char scientific[32];
    std::snprintf(scientific, sizeof scientific, "%.*e", kSignificantDigits - 1, std::fabs(static_cast<double>(value)));
    std::string digits;
    const char* p = scientific;
    for (; *p != 'e'; ++p) {
        if (*p != '.') digits += *p;
    }
    const int exponent = std::atoi(p + 1);
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();

    const int count = static_cast<int>(digits.size());
    // 1234.5 has digits 12345 and exponent 3: 4 before the point, 1 after. For 0.001 the counts
    // are -2 and 3, giving ".001".
    const int beforePoint = exponent + 1;
    const int afterPoint = count - beforePoint;
    if (beforePoint <= kSignificantDigits && afterPoint <= kSignificantDigits) {
        if (beforePoint > 0) {
            text += digits.substr(0, std::min(count, beforePoint));
            // 1200 leaves digits 12, so two zeros are put back.
            if (beforePoint > count) text.append(static_cast<std::size_t>(beforePoint - count), '0');
            if (afterPoint > 0) text += "." + digits.substr(static_cast<std::size_t>(beforePoint));
        } else {
            // No leading zero before the point: one half is ".5".
            text += "." + std::string(static_cast<std::size_t>(-beforePoint), '0') + digits;
        }
    } else {
        // 10000000 needs 8 places before the point and becomes "1E+07".
        text += digits.substr(0, 1);
        if (count > 1) text += "." + digits.substr(1);
        char power[16];
        std::snprintf(power, sizeof power, "E%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
        text += power;
    }
    return text + " ";
}

}  // namespace askalot
