#include "backends/web/web_keys.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>

namespace askalot {
namespace {

using Kind = BrowserKeyMeaning::Kind;

constexpr BrowserKeyMeaning press(KeyEvent key) { return {Kind::Press, Input{.key = key}}; }
constexpr BrowserKeyMeaning character(uint8_t byte) { return press({.character = byte}); }
constexpr BrowserKeyMeaning kRefused{Kind::Press, Input{.kind = Input::Kind::Refused}};
constexpr BrowserKeyMeaning kBreak{Kind::Press, Input{.kind = Input::Kind::Break}};
constexpr BrowserKeyMeaning kFullScreen{Kind::FullScreenToggle, {}};
constexpr BrowserKeyMeaning kIgnored{Kind::Ignored, {}};

struct BrowserKeyCase {
    const char* what;
    BrowserKeyEvent event;
    BrowserKeyMeaning meaning;
};

const BrowserKeyCase kBrowserKeys[] = {
    // Characters as the layout types them, without the modifiers that made them.
    {"a", {"a", "KeyA"}, character('a')},
    {"Shift+a", {"A", "KeyA", true}, character('A')},
    {"Shift+1 on a US keyboard", {"!", "Digit1", true}, character('!')},
    {"space", {" ", "Space"}, character(' ')},
    {"German y on the Z key", {"y", "KeyZ"}, character('y')},
    {"French a-grave on Digit0", {"\xC3\xA0", "Digit0"}, character(0x85)},
    {"German sharp s", {"\xC3\x9F", "Minus"}, character(0xE1)},
    {"pound sign", {"\xC2\xA3", "Digit3", true}, character(0x9C)},
    {"AltGr as Ctrl+Alt: at sign", {"@", "KeyQ", false, true, true}, character('@')},
    {"keypad 7 with Num Lock", {"7", "Numpad7"}, character('7')},
    {"keypad plus", {"+", "NumpadAdd"}, character('+')},
    // Characters that code page 437 lacks are refused (with the beep).
    {"euro sign", {"\xE2\x82\xAC", "KeyE", false, true, true}, kRefused},
    {"Cyrillic letter", {"\xD0\xB9", "KeyQ"}, kRefused},
    {"emoji", {"\xF0\x9F\x98\x80", "KeyA"}, kRefused},
    {"smiley symbol of byte 1", {"\xE2\x98\xBA", "KeyA"}, kRefused},
    // The line editor's keys.
    {"Enter", {"Enter", "Enter"}, character(13)},
    {"keypad Enter", {"Enter", "NumpadEnter"}, character(13)},
    {"Esc", {"Escape", "Escape"}, character(27)},
    {"Backspace", {"Backspace", "Backspace"}, character(8)},
    {"Tab", {"Tab", "Tab"}, character(9)},
    {"Shift+Tab", {"Tab", "Tab", true}, press({.key = Key::Tab, .shift = true})},
    {"Del", {"Delete", "Delete"}, press({.key = Key::Del})},
    {"Ins", {"Insert", "Insert"}, press({.key = Key::Ins})},
    {"Home", {"Home", "Home"}, press({.key = Key::Home})},
    {"End", {"End", "End"}, press({.key = Key::End})},
    {"Left", {"ArrowLeft", "ArrowLeft"}, press({.key = Key::Left})},
    {"Right", {"ArrowRight", "ArrowRight"}, press({.key = Key::Right})},
    {"Up", {"ArrowUp", "ArrowUp"}, press({.key = Key::Up})},
    {"Down", {"ArrowDown", "ArrowDown"}, press({.key = Key::Down})},
    {"PgUp", {"PageUp", "PageUp"}, press({.key = Key::PgUp})},
    {"PgDn", {"PageDown", "PageDown"}, press({.key = Key::PgDn})},
    {"Ctrl+Left", {"ArrowLeft", "ArrowLeft", false, true}, press({.key = Key::Left, .ctrl = true})},
    {"Ctrl+End", {"End", "End", false, true}, press({.key = Key::End, .ctrl = true})},
    {"Ctrl+PgDn", {"PageDown", "PageDown", false, true}, press({.key = Key::PgDn, .ctrl = true})},
    {"keypad 4 without Num Lock", {"ArrowLeft", "Numpad4"}, press({.key = Key::Left})},
    {"F1", {"F1", "F1"}, press({.key = Key::F1})},
    {"Alt+F12", {"F12", "F12", false, false, true}, press({.key = Key::F12, .alt = true})},
    // Ctrl+letters give the control characters, also where the layout has other letters.
    {"Ctrl+a", {"a", "KeyA", false, true}, press({.character = 1, .ctrl = true})},
    {"Ctrl+Shift+Z", {"Z", "KeyZ", true, true}, press({.character = 26, .shift = true, .ctrl = true})},
    {"Ctrl+z on a German Y key", {"z", "KeyY", false, true}, press({.character = 26, .ctrl = true})},
    {"Ctrl+Cyrillic on Q", {"\xD0\xB9", "KeyQ", false, true}, press({.character = 17, .ctrl = true})},
    {"Ctrl+]", {"]", "BracketRight", false, true}, press({.character = 29, .ctrl = true})},
    {"Ctrl+\\", {"\\", "Backslash", false, true}, press({.character = 28, .ctrl = true})},
    {"Ctrl+1", {"1", "Digit1", false, true}, press({.key = Key::Other, .ctrl = true})},
    // Alt+letters name the letter.
    {"Alt+q", {"q", "KeyQ", false, false, true}, press({.key = Key::Letter, .alt = true, .letter = 'Q'})},
    {"Alt+Shift+Q",
     {"Q", "KeyQ", true, false, true},
     press({.key = Key::Letter, .shift = true, .alt = true, .letter = 'Q'})},
    {"Alt+Greek on S",
     {"\xCF\x83", "KeyS", false, false, true},
     press({.key = Key::Letter, .alt = true, .letter = 'S'})},
    {"Alt+]", {"]", "BracketRight", false, false, true}, press({.key = Key::Other, .alt = true})},
    // Modifiers alone, and keys that give no character.
    {"Shift", {"Shift", "ShiftLeft", true}, press({.key = Key::Shift})},
    {"Ctrl", {"Control", "ControlRight", false, true}, press({.key = Key::Ctrl})},
    {"Alt", {"Alt", "AltLeft", false, false, true}, press({.key = Key::Alt})},
    {"AltGr", {"AltGraph", "AltRight"}, press({.key = Key::Alt})},
    {"Shift with Ctrl held", {"Shift", "ShiftLeft", true, true}, press({.key = Key::Shift, .ctrl = true})},
    {"Caps Lock", {"CapsLock", "CapsLock"}, press({.key = Key::Other})},
    {"keypad 5 without Num Lock", {"Clear", "Numpad5"}, press({.key = Key::Other})},
    {"Pause alone", {"Pause", "Pause"}, press({.key = Key::Other})},
    {"F13", {"F13", "F13"}, press({.key = Key::Other})},
    // Ctrl+Break, under each name the browsers give it.
    {"Ctrl+Pause", {"Pause", "Pause", false, true}, kBreak},
    {"Ctrl+Pause as Cancel", {"Cancel", "Pause", false, true}, kBreak},
    {"Ctrl+Scroll Lock", {"ScrollLock", "ScrollLock", false, true}, kBreak},
    {"Ctrl+Shift+Pause", {"Pause", "Pause", true, true}, kBreak},
    {"Alt+Enter", {"Enter", "Enter", false, false, true}, kFullScreen},
    // Not the PC's: the result of a dead key comes with the next key, Meta belongs to the system.
    {"dead circumflex", {"Dead", "BracketLeft"}, kIgnored},
    {"input method busy", {"Process", "KeyA"}, kIgnored},
    {"Unidentified", {"Unidentified", ""}, kIgnored},
    {"Meta", {"Meta", "MetaLeft", false, false, false, true}, kIgnored},
    {"Meta+c", {"c", "KeyC", false, false, false, true}, kIgnored},
    {"malformed key text", {"\xC3", "KeyA"}, press({.key = Key::Other})},
};

class BrowserKeyTest : public testing::TestWithParam<BrowserKeyCase> {};

TEST_P(BrowserKeyTest, MeansThePcKey) {
    const BrowserKeyCase& c = GetParam();
    const BrowserKeyMeaning meaning = meaningOfBrowserKey(c.event);
    EXPECT_EQ(meaning.kind, c.meaning.kind);
    EXPECT_EQ(meaning.input.kind, c.meaning.input.kind);
    EXPECT_EQ(meaning.input.key, c.meaning.input.key);
}

INSTANTIATE_TEST_SUITE_P(Table, BrowserKeyTest, testing::ValuesIn(kBrowserKeys),
                         [](const testing::TestParamInfo<BrowserKeyCase>& info) {
                             std::string name;
                             for (const char* c = info.param.what; *c != 0; ++c) {
                                 name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
                             }
                             return name + "_" + std::to_string(info.index);
                         });

}  // namespace
}  // namespace askalot
