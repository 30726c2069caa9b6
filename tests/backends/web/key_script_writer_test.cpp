/*
 * Checks the way back from key input to the script text that parseKeyScript reads. scriptFormOf
 * gives the form of a single input; KeyScriptWriter adds the waits and so carries state from call
 * to call, which makes the order of the write calls matter.
 */
#include "backends/web/key_script_writer.h"

#include <gtest/gtest.h>

#include "runner/key_script.h"

namespace askalot {
namespace {

using namespace std::chrono_literals;

Input key(KeyEvent event) { return Input{.key = event}; }

TEST(KeyScriptWriter, WritesEachPressAsTheProgramReadsIt) {
    struct Case {
        Input input;
        std::optional<std::string> form;
    };
    // Three outcomes are told apart: text to write, an empty string for a refused input that
    // leaves no trace, and nullopt for a press the script has no form for.
    const Case kCases[] = {
        {key({.character = 'a'}), "a"},
        {key({.character = 'A', .shift = true}), "A"},
        {key({.character = '<'}), "<<"},
        {key({.character = 13}), "\n"},
        {key({.character = 13, .shift = true}), "\n"},  // Shift+Enter is Enter
        {key({.character = 0x82}), "\xC3\xA9"},         // e acute
        {key({.character = 255}), "\xC2\xA0"},          // the no-break space
        {key({.character = 8}), "<Backspace>"},
        {key({.character = 8, .ctrl = true}), "<Backspace>"},  // Ctrl+H: the character says it all
        {key({.character = 27, .ctrl = true}), "<Esc>"},       // Ctrl+[
        {key({.character = 1, .ctrl = true, .alt = true}), "<Ctrl+A>"},
        {key({.key = Key::Left, .ctrl = true}), "<Ctrl+Left>"},
        {key({.key = Key::Left, .shift = true}), "<Left>"},
        {key({.key = Key::End, .shift = true, .ctrl = true}), "<Ctrl+End>"},
        {key({.key = Key::PgUp, .ctrl = true}), "<PgUp>"},
        {key({.key = Key::F5}), "<F5>"},
        {key({.key = Key::F5, .shift = true}), "<Up>"},  // refused with a beep, as Up is
        {key({.key = Key::Tab, .shift = true, .ctrl = true}), "<Shift+Tab>"},
        {key({.key = Key::Letter, .shift = true, .alt = true, .letter = 'Q'}), "<Alt+Q>"},
        {key({.key = Key::Other}), "<Shift>"},
        {key({.key = Key::Ctrl}), "<Ctrl>"},
        {Input{.kind = Input::Kind::Break}, "<Ctrl+Break>"},
        {Input{.kind = Input::Kind::Refused}, ""},
        {key({.character = 28, .ctrl = true}), std::nullopt},
        {key({.character = 31, .ctrl = true}), std::nullopt},
        {key({.character = 127}), std::nullopt},
    };
    for (const Case& c : kCases) {
        EXPECT_EQ(scriptFormOf(c.input), c.form)
            << static_cast<int>(c.input.key.character) << " " << static_cast<int>(c.input.key.key);
    }
}

// Each wait is rounded to the nearest millisecond and counted from the rounded time of the last
// press written, so rounding errors do not add up: b comes at 3700.8 - 3500 = 200.8, written as
// 201. Passing true marks a press taken at a key wait, which gets no wait of its own. Inputs that
// write nothing leave the reference alone, so Break counts from c: 10250.6 - 10000 gives 251.
TEST(KeyScriptWriter, KeysBetweenKeyWaitsComeAfterTheirWaitInWholeMilliseconds) {
    KeyScriptWriter writer;
    std::string script;
    script += writer.write(key({.character = 'a'}), 3'500'400us, false);
    script += writer.write(key({.character = 'b'}), 3'700'800us, false);  // 200.4 ms later, from 3500 ms
    script += writer.write(key({.character = 'c'}), 10'000'000us, true);
    script += writer.write(Input{.kind = Input::Kind::Refused}, 10'100'000us, false);
    script += writer.write(key({.character = 28, .ctrl = true}), 10'200'000us, false);
    script += writer.write(Input{.kind = Input::Kind::Break}, 10'250'600us, false);
    EXPECT_EQ(script,
              "<wait 3500>a<wait 201>b"
              "c<wait 251><Ctrl+Break>");
    // Only the press without a script form counts; the refused input does not.
    EXPECT_EQ(writer.unwritten(), 1);

    // Reading the text back shows that both sides agree on it: four presses, with c still
    // unwaited.
    const KeyScript read = parseKeyScript(script);
    ASSERT_FALSE(read.error);
    ASSERT_EQ(read.presses.size(), 4u);
    EXPECT_EQ(read.presses[1].wait, 201ms);
    EXPECT_FALSE(read.presses[2].wait);
}

}  // namespace
}  // namespace askalot
