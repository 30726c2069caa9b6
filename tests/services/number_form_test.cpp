#include <gtest/gtest.h>

#include <limits>

#include "services/text_screen.h"

namespace askalot {
namespace {

TEST(NumberForm, SignDigitsAndTrailingBlank) {
    struct Case {
        float value;
        const char* text;
    };
    const Case cases[] = {
        {30.0F, " 30 "},
        {0.0F, " 0 "},
        {-0.0F, " 0 "},
        {100.0F, " 100 "},
        {-7.0F, "-7 "},
        {0.5F, " .5 "},
        {-0.25F, "-.25 "},
        {0.1F, " .1 "},  // the float nearest 0.1 rounds back to it
        {1.0F / 3.0F, " .3333333 "},
        {2.0F / 3.0F, " .6666667 "},
        {123.456F, " 123.456 "},
        {9999999.0F, " 9999999 "},
        {1234567.8F, " 1234568 "},
        {1.0e-7F, " .0000001 "},
        // Past 7 digits before or after the point: one digit, the rest, the exponent.
        {15000000.0F, " 1.5E+07 "},
        {10000000.0F, " 1E+07 "},
        {12345678.0F, " 1.234568E+07 "},
        {9999999.5F, " 1E+07 "},  // rounds up into the next decade
        {1.5e-7F, " 1.5E-07 "},
        {1.234567e-5F, " 1.234567E-05 "},
        {-2.5e20F, "-2.5E+20 "},
        {std::numeric_limits<float>::max(), " 3.402823E+38 "},
        {std::numeric_limits<float>::infinity(), " 3.402823E+38 "},
    };
    for (const Case& c : cases) EXPECT_EQ(numberForm(c.value), c.text) << c.value;
}

}  // namespace
}  // namespace askalot
