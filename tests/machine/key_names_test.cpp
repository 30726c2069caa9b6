#include "machine/key_names.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace askalot {
namespace {

// Every name of the key script, as its manual lists them.
std::vector<std::string> allNames() {
    std::vector<std::string> names{"Enter",      "Esc",      "Backspace", "Tab",       "Del",       "Ins",
                                   "Home",       "End",      "Left",      "Right",     "Up",        "Down",
                                   "PgUp",       "PgDn",     "Shift",     "Ctrl",      "Alt",       "Ctrl+Left",
                                   "Ctrl+Right", "Ctrl+End", "Ctrl+Home", "Ctrl+PgDn", "Shift+Tab", "Ctrl+Break"};
    for (int n = 1; n <= 12; ++n) names.push_back("F" + std::to_string(n));
    for (char letter = 'A'; letter <= 'Z'; ++letter) {
        names.push_back(std::string("Ctrl+") + letter);
        names.push_back(std::string("Alt+") + letter);
    }
    return names;
}

TEST(KeyNames, EveryNameIsWrittenBackAsTheNameOfItsPress) {
    for (const std::string& name : allNames()) {
        const std::optional<Input> press = namedKey(name);
        ASSERT_TRUE(press) << name;
        const std::optional<std::string> written = nameOfKey(*press);
        ASSERT_TRUE(written) << name;
        // Ctrl+H is Backspace, Ctrl+I Tab, Ctrl+M Enter only by character: they keep the Ctrl.
        EXPECT_EQ(*written, name);
    }
}

TEST(KeyNames, PressesWithoutANameHaveNone) {
    const std::vector<Input> unnamed{
        Input{.key = KeyEvent{.character = 'a'}},                 // typed as text, not by name
        Input{.key = KeyEvent{.character = 28, .ctrl = true}},    // Ctrl+backslash
        Input{.key = KeyEvent{.key = Key::Left, .shift = true}},  // Shift+Left
        Input{.key = KeyEvent{.key = Key::F1, .alt = true}},      // Alt+F1
        Input{.key = KeyEvent{.key = Key::Other}},                // Caps Lock, say
        Input{.key = KeyEvent{.key = Key::Letter, .ctrl = true, .alt = true, .letter = 'Q'}},
        Input{.kind = Input::Kind::Refused},
    };
    for (const Input& input : unnamed) EXPECT_FALSE(nameOfKey(input)) << static_cast<int>(input.key.character);
}

}  // namespace
}  // namespace askalot
