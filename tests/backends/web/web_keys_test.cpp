/*
 * Checks two translations of a browser key event against tables of expected answers: pcKeyDownOf
 * gives the key of a PC keyboard, and meaningOfBrowserKey gives what the press does in the
 * program. A row holds a label, an event and the answer; ValuesIn makes it a test of its own, and
 * testNameOf turns the label into the test's name. The tables share some events: for y on KeyZ the
 * first expects the letter key Y, the second the typed character y. Rows share no state, so their
 * order only affects the index in the names.
 */
#include "backends/web/web_keys.h"

#include <gtest/gtest.h>

#include <cctype>
#include <optional>
#include <string>

namespace askalot {
namespace {

constexpr PcModifiers kNone{};
constexpr PcModifiers kShift{.shift = true};
constexpr PcModifiers kCtrl{.ctrl = true};
constexpr PcModifiers kAlt{.alt = true};
constexpr PcModifiers kCtrlShift{.shift = true, .ctrl = true};
// An event with both Ctrl and Alt down that types a character keeps both flags and gains the altGr
// mark, so the at sign on KeyQ expects all three.
constexpr PcModifiers kAltGr{.ctrl = true, .alt = true, .altGr = AltGr::CtrlAlt};

// The event is filled by position: key text, code, then the Shift, Ctrl, Alt and Meta flags. Flags
// left out are false, so a row for Meta has to spell out the three before it.
struct BrowserKeyCase {
    const char* what;
    BrowserKeyEvent event;
    // Empty when the press must not reach the PC keyboard at all, which differs from PcKey::Other,
    // a key that arrives without a name of its own.
    std::optional<PcKeyDown> down;
};

// The letter in PcKeyDown is upper case whatever Shift says, and 0 for keys other than
// PcKey::Letter. Latin key text wins over the code: y on KeyZ gives 'Y'. The Cyrillic text on KeyQ
// is no Latin letter, so the code supplies 'Q'. Modifiers follow the event's flags, not the key:
// the AltGraph row has no flag set and expects kNone.
const BrowserKeyCase kBrowserKeys[] = {
    // Letters from the layout, or from their place where the layout has no Latin letters.
    {"a", {"a", "KeyA"}, PcKeyDown{PcKey::Letter, 'A', kNone}},
    {"Shift+a", {"A", "KeyA", true}, PcKeyDown{PcKey::Letter, 'A', kShift}},
    {"German y on the Z key", {"y", "KeyZ"}, PcKeyDown{PcKey::Letter, 'Y', kNone}},
    {"Ctrl+Cyrillic on Q", {"\xD0\xB9", "KeyQ", false, true}, PcKeyDown{PcKey::Letter, 'Q', kCtrl}},
    {"Alt+Greek on S", {"\xCF\x83", "KeyS", false, false, true}, PcKeyDown{PcKey::Letter, 'S', kAlt}},
    {"AltGr as Ctrl+Alt: at sign", {"@", "KeyQ", false, true, true}, PcKeyDown{PcKey::Character, 0, kAltGr}},
    // The keys that Ctrl makes control characters, by their place; other character keys.
    {"Ctrl+]", {"]", "BracketRight", false, true}, PcKeyDown{PcKey::RightBracket, 0, kCtrl}},
    {"Ctrl+\\", {"\\", "Backslash", false, true}, PcKeyDown{PcKey::Backslash, 0, kCtrl}},
    {"French ^ on BracketLeft", {"^", "BracketLeft"}, PcKeyDown{PcKey::LeftBracket, 0, kNone}},
    {"Shift+6", {"^", "Digit6", true}, PcKeyDown{PcKey::Digit6, 0, kShift}},
    {"German sharp s on Minus", {"\xC3\x9F", "Minus"}, PcKeyDown{PcKey::Minus, 0, kNone}},
    {"Shift+1", {"!", "Digit1", true}, PcKeyDown{PcKey::Character, 0, kShift}},
    {"keypad 7 with Num Lock", {"7", "Numpad7"}, PcKeyDown{PcKey::Character, 0, kNone}},
    {"emoji on the A key", {"\xF0\x9F\x98\x80", "KeyA"}, PcKeyDown{PcKey::Letter, 'A', kNone}},
    // Keys with their own character, and named keys.
    {"Enter", {"Enter", "Enter"}, PcKeyDown{PcKey::Enter, 0, kNone}},
    {"keypad Enter", {"Enter", "NumpadEnter"}, PcKeyDown{PcKey::Enter, 0, kNone}},
    {"Esc", {"Escape", "Escape"}, PcKeyDown{PcKey::Escape, 0, kNone}},
    {"Backspace", {"Backspace", "Backspace"}, PcKeyDown{PcKey::Backspace, 0, kNone}},
    {"Shift+Tab", {"Tab", "Tab", true}, PcKeyDown{PcKey::Tab, 0, kShift}},
    {"Del", {"Delete", "Delete"}, PcKeyDown{PcKey::Delete, 0, kNone}},
    {"Ins", {"Insert", "Insert"}, PcKeyDown{PcKey::Insert, 0, kNone}},
    {"Ctrl+Left", {"ArrowLeft", "ArrowLeft", false, true}, PcKeyDown{PcKey::Left, 0, kCtrl}},
    {"PgDn", {"PageDown", "PageDown"}, PcKeyDown{PcKey::PageDown, 0, kNone}},
    {"keypad 4 without Num Lock", {"ArrowLeft", "Numpad4"}, PcKeyDown{PcKey::Left, 0, kNone}},
    {"Alt+F12", {"F12", "F12", false, false, true}, PcKeyDown{PcKey::F12, 0, kAlt}},
    {"Shift", {"Shift", "ShiftLeft", true}, PcKeyDown{PcKey::Shift, 0, kShift}},
    {"Ctrl", {"Control", "ControlRight", false, true}, PcKeyDown{PcKey::Ctrl, 0, kCtrl}},
    {"AltGr", {"AltGraph", "AltRight"}, PcKeyDown{PcKey::Alt, 0, kNone}},
    {"Caps Lock", {"CapsLock", "CapsLock"}, PcKeyDown{PcKey::Other, 0, kNone}},
    {"keypad 5 without Num Lock", {"Clear", "Numpad5"}, PcKeyDown{PcKey::Other, 0, kNone}},
    {"F13", {"F13", "F13"}, PcKeyDown{PcKey::Other, 0, kNone}},
    // Pause under each name the browsers give it, and Scroll Lock.
    {"Pause", {"Pause", "Pause"}, PcKeyDown{PcKey::Pause, 0, kNone}},
    {"Ctrl+Pause as Cancel", {"Cancel", "Pause", false, true}, PcKeyDown{PcKey::Pause, 0, kCtrl}},
    {"Ctrl+Shift+Pause", {"Pause", "Pause", true, true}, PcKeyDown{PcKey::Pause, 0, kCtrlShift}},
    {"Ctrl+Scroll Lock", {"ScrollLock", "ScrollLock", false, true}, PcKeyDown{PcKey::ScrollLock, 0, kCtrl}},
    // Not the PC's: the result of a dead key comes with the next key, Meta belongs to the system.
    {"dead circumflex", {"Dead", "BracketLeft"}, std::nullopt},
    {"input method busy", {"Process", "KeyA"}, std::nullopt},
    {"Unidentified", {"Unidentified", ""}, std::nullopt},
    {"Meta", {"Meta", "MetaLeft", false, false, false, true}, std::nullopt},
    {"Meta+c", {"c", "KeyC", false, false, false, true}, std::nullopt},
};

// GoogleTest takes only letters, digits and underscores in these names and needs them unique. The
// index keeps labels apart that become equal: "Ctrl+]" and "Ctrl+\" both turn into "Ctrl__", then
// end in _6 and _7.
std::string testNameOf(const char* what, std::size_t index) {
    std::string name;
    // The cast matters because isalnum is undefined for negative values other than EOF, which a
    // signed char can hold.
    for (const char* c = what; *c != 0; ++c) name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
    return name + "_" + std::to_string(index);
}

class BrowserKeyTest : public testing::TestWithParam<BrowserKeyCase> {};

// Comparing the optionals covers both outcomes: two empty ones are equal, and an empty one never
// equals a key.
TEST_P(BrowserKeyTest, IsTheKeyOfAPcKeyboard) { EXPECT_EQ(pcKeyDownOf(GetParam().event), GetParam().down); }

INSTANTIATE_TEST_SUITE_P(Table, BrowserKeyTest, testing::ValuesIn(kBrowserKeys),
                         [](const testing::TestParamInfo<BrowserKeyCase>& info) {
                             // The index is the row's place in the table, so a row inserted higher
                             // up renames the tests after it.
                             return testNameOf(info.param.what, info.index);
                         });

using Kind = BrowserKeyMeaning::Kind;

// The Input's kind stays at its default, and the test compares that too.
constexpr BrowserKeyMeaning press(KeyEvent key) { return {Kind::Press, Input{.key = key}}; }
// The byte is a code page 437 character, not Unicode: the pound sign, U+00A3, is 0x9C here.
constexpr BrowserKeyMeaning character(uint8_t byte) { return press({.character = byte}); }

// Ctrl with a letter expects the letter's number in the alphabet and keeps the ctrl flag: z on
// KeyY gives 26, from the layout's z, where the key's place would give 25.
struct MeaningCase {
    const char* what;
    BrowserKeyEvent event;
    // Rows that toggle the full screen or are ignored hold a default Input, and it is compared as
    // well, so such an answer must carry no key.
    BrowserKeyMeaning meaning;
};

// What the key event types is the character the layout gives, without the modifiers that made it.
const MeaningCase kMeanings[] = {
    {"German y on the Z key", {"y", "KeyZ"}, character('y')},
    {"French a-grave on Digit0", {"\xC3\xA0", "Digit0"}, character(0x85)},
    {"pound sign", {"\xC2\xA3", "Digit3", true}, character(0x9C)},
    {"AltGr as Ctrl+Alt: at sign", {"@", "KeyQ", false, true, true}, character('@')},
    {"euro sign", {"\xE2\x82\xAC", "KeyE", false, true, true}, {Kind::Press, Input{.kind = Input::Kind::Refused}}},
    {"Ctrl+z on a German Y key", {"z", "KeyY", false, true}, press({.character = 26, .ctrl = true})},
    {"malformed key text", {"\xC3", "KeyA", true}, press({.key = Key::Other, .shift = true})},
    {"Alt+Enter", {"Enter", "Enter", false, false, true}, {Kind::FullScreenToggle, {}}},
    {"dead circumflex", {"Dead", "BracketLeft"}, {Kind::Ignored, {}}},
};

class BrowserKeyMeaningTest : public testing::TestWithParam<MeaningCase> {};

// The parts are compared one by one, so a failure shows whether the meaning, the kind of input or
// the key differs.
TEST_P(BrowserKeyMeaningTest, TypesWhatTheLayoutGives) {
    const MeaningCase& c = GetParam();
    const BrowserKeyMeaning meaning = meaningOfBrowserKey(c.event);
    EXPECT_EQ(meaning.kind, c.meaning.kind);
    EXPECT_EQ(meaning.input.kind, c.meaning.input.kind);
    EXPECT_EQ(meaning.input.key, c.meaning.input.key);
}

// The prefix Table can serve twice in this file because the fixture's name is also part of the
// full test name.
INSTANTIATE_TEST_SUITE_P(Table, BrowserKeyMeaningTest, testing::ValuesIn(kMeanings),
                         [](const testing::TestParamInfo<MeaningCase>& info) {
                             return testNameOf(info.param.what, info.index);
                         });

}  // namespace
}  // namespace askalot
