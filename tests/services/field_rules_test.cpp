/*
 * Checks how splitField takes a typed line as exactly one field or refuses it.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "services/line_reader.h"

namespace askalot {
namespace {

TEST(FieldRules, OneFieldOrRedo) {
    struct Case {
        std::string line;
        std::optional<std::string> field;  // nothing: "Redo from start"
    };
    // An opening quote protects commas and blanks, and needs no closing one. After a closing quote
    // only blanks may follow. A quote further in, as in ab"c, is an ordinary character.
    const Case cases[] = {
        {"  abc  ", "abc"},
        {"\"a, b\"", "a, b"},
        {"\"abc", "abc"},
        {"\"  x  ", "  x  "},
        {"\"\"", ""},
        {"", ""},
        {"   ", ""},
        {"Restart", "Restart"},
        {"a b", "a b"},
        {"ab\"c", "ab\"c"},
        {"\t\n x", "x"},
        {"abc\t", "abc\t"},  // only spaces are trimmed from the end
        {"\"a\" \t", "a"},
        {"a,b", std::nullopt},
        {"abc,", std::nullopt},
        {",", std::nullopt},
        {"\"a\" b", std::nullopt},
        {"\"a\",", std::nullopt},
        {"\"a\"\"", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(splitField(c.line), c.field) << '[' << c.line << ']';
}

}  // namespace
}  // namespace askalot
