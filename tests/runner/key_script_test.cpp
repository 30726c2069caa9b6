#include "runner/key_script.h"

#include <gtest/gtest.h>

namespace askalot {
namespace {

using namespace std::chrono_literals;

ScriptedPress typed(uint8_t ch, std::optional<Time> wait = std::nullopt) {
    return {Input{.key = KeyEvent{.character = ch}}, wait};
}
ScriptedPress keyed(KeyEvent event) { return {Input{.key = event}, std::nullopt}; }

struct ScriptCase {
    const char* script;
    std::vector<ScriptedPress> presses;
};

class KeyScriptPresses : public ::testing::TestWithParam<ScriptCase> {};

TEST_P(KeyScriptPresses, ReadsAsThePressesOfTheKeyboard) {
    const KeyScript script = parseKeyScript(GetParam().script);
    ASSERT_FALSE(script.error) << describe(*script.error);
    EXPECT_EQ(script.presses, GetParam().presses);
}

const KeyEvent kCtrlLeft{.key = Key::Left, .ctrl = true};

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Forms, KeyScriptPresses,
    ::testing::Values(
        ScriptCase{"", {}},
        ScriptCase{"a Z~", {typed('a'), typed(' '), typed('Z'), typed('~')}},
        ScriptCase{"<<>", {typed('<'), typed('>')}},
        ScriptCase{"x\ny\r\nz\r", {typed('x'), typed(13), typed('y'), typed(13), typed('z'), typed(13)}},
        ScriptCase{"<Enter><Esc><Backspace><Tab>", {typed(13), typed(27), typed(8), typed(9)}},
        ScriptCase{"<Shift+Tab>", {keyed({.key = Key::Tab, .shift = true})}},
        ScriptCase{"<Del><Ins><Home><End><Left><Right><Up><Down><PgUp><PgDn>",
                   {keyed({.key = Key::Del}), keyed({.key = Key::Ins}), keyed({.key = Key::Home}),
                    keyed({.key = Key::End}), keyed({.key = Key::Left}), keyed({.key = Key::Right}),
                    keyed({.key = Key::Up}), keyed({.key = Key::Down}), keyed({.key = Key::PgUp}),
                    keyed({.key = Key::PgDn})}},
        ScriptCase{"<F1><F10><F12>", {keyed({.key = Key::F1}), keyed({.key = Key::F10}), keyed({.key = Key::F12})}},
        ScriptCase{"<Shift><Ctrl><Alt>",
                   {keyed({.key = Key::Shift}), keyed({.key = Key::Ctrl}), keyed({.key = Key::Alt})}},
        ScriptCase{"<Ctrl+A><Ctrl+C><Ctrl+Z>",
                   {keyed({.character = 1, .ctrl = true}), keyed({.character = 3, .ctrl = true}),
                    keyed({.character = 26, .ctrl = true})}},
        ScriptCase{"<Ctrl+Left><Ctrl+Right><Ctrl+Home><Ctrl+End><Ctrl+PgDn>",
                   {keyed(kCtrlLeft), keyed({.key = Key::Right, .ctrl = true}),
                    keyed({.key = Key::Home, .ctrl = true}), keyed({.key = Key::End, .ctrl = true}),
                    keyed({.key = Key::PgDn, .ctrl = true})}},
        ScriptCase{"<Alt+A><Alt+Z>",
                   {keyed({.key = Key::Letter, .alt = true, .letter = 'A'}),
                    keyed({.key = Key::Letter, .alt = true, .letter = 'Z'})}},
        ScriptCase{"<Ctrl+Break>", {{Input{.kind = Input::Kind::Break}, std::nullopt}}},
        // Waits in a row add up and belong to the next press; a wait with nothing after it is dropped.
        ScriptCase{"<wait 250>a<wait 0>\n<wait 1><wait 2><Ctrl+Left>b<wait 9>",
                   {typed('a', 250ms), typed(13, 0ms), {Input{.key = kCtrlLeft}, 3ms}, typed('b')}},
        // Code page 437's upper half; a byte order mark at the start is no key.
        ScriptCase{"\xEF\xBB\xBF\xC3\xA9\xE2\x96\x91\xC2\xA0\xCE\xB1",
                   {typed(0x82), typed(0xB0), typed(0xFF), typed(0xE0)}}));
// clang-format on

struct ErrorCase {
    const char* script;
    int line;
    int column;
};

class KeyScriptErrors : public ::testing::TestWithParam<ErrorCase> {};

TEST_P(KeyScriptErrors, NameTheLineAndColumn) {
    const KeyScript script = parseKeyScript(GetParam().script);
    ASSERT_TRUE(script.error);
    EXPECT_EQ(script.error->line, GetParam().line);
    EXPECT_EQ(script.error->column, GetParam().column);
    EXPECT_TRUE(describe(*script.error)
                    .starts_with("line " + std::to_string(GetParam().line) + ", column " +
                                 std::to_string(GetParam().column) + ": "));
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Faults, KeyScriptErrors,
    ::testing::Values(ErrorCase{"ab\tc", 1, 3},               // a control character: type it by name
                      ErrorCase{"x\r\n\x7F", 2, 1},           // DEL, after a CRLF counted as one line end
                      ErrorCase{"\xC2\x85", 1, 1},            // a C1 control
                      ErrorCase{"\xC3\xA9\xE2\x82\xAC", 1, 2},  // the euro sign has no byte
                      ErrorCase{"\xE2\x98\xBA", 1, 1},          // the smiley is byte 1, a control key
                      ErrorCase{"\xE2\x8C\x82", 1, 1},          // the house is byte 127
                      ErrorCase{"ok\n<Enter><Foo>", 2, 8},    // an unknown name
                      ErrorCase{"<Ctrl+a>", 1, 1},            // names are as written
                      ErrorCase{"<Alt+1>", 1, 1},
                      ErrorCase{"<F13>", 1, 1},
                      ErrorCase{"<Enter", 1, 1},              // no closing bracket
                      ErrorCase{"<Enter\n>", 1, 1},           // nor on the same line
                      ErrorCase{"<wait>", 1, 1},
                      ErrorCase{"<wait -5>", 1, 1},
                      ErrorCase{"<wait 1.5>", 1, 1},
                      ErrorCase{"<wait 3600001>", 1, 1},      // longer than an hour
                      ErrorCase{"a\xFF", 1, 2},               // not UTF-8
                      ErrorCase{"\xC3", 1, 1},                // cut short
                      ErrorCase{"\xC0\xBC", 1, 1}));          // an overlong '<'
// clang-format on

}  // namespace
}  // namespace askalot
