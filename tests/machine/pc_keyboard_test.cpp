/*
 * Checks how key events of a PC keyboard and typed text become the inputs of the program. A key
 * press first gets a meaning: a finished press, a character that is left to arrive as typed text,
 * or a switch of full screen. Text then takes the second path, where each character turns into its
 * code page 437 byte or a refusal. The tables depend on the modifier constants, which tell AltGr
 * from a real Ctrl or Alt, and the helpers only shorten the rows.
 */
#include "machine/pc_keyboard.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace askalot {
namespace {

using Kind = PcKeyMeaning::Kind;

constexpr PcKeyMeaning press(KeyEvent key) { return {Kind::Press, Input{.key = key}}; }
// The empty input is compared too, so a key that types must leave the input of its meaning at the
// defaults.
constexpr PcKeyMeaning kTyped{Kind::Typed, {}};
constexpr PcKeyMeaning kBreak{Kind::Press, Input{.kind = Input::Kind::Break}};
constexpr PcKeyMeaning kFullScreen{Kind::FullScreenToggle, {}};

constexpr PcModifiers kNone{};
constexpr PcModifiers kShift{.shift = true};
constexpr PcModifiers kCtrl{.ctrl = true};
constexpr PcModifiers kAlt{.alt = true};
constexpr PcModifiers kCtrlShift{.shift = true, .ctrl = true};
// This form of AltGr comes with the alt flag alone.
constexpr PcModifiers kRightAltGr{.alt = true, .altGr = AltGr::RightAlt};
// The ctrl and alt flags equal those of kCtrlAlt. Only altGr tells a character typed with AltGr
// from a Ctrl+Alt combination.
constexpr PcModifiers kCtrlAltGr{.ctrl = true, .alt = true, .altGr = AltGr::CtrlAlt};
// AltGr accounts for alt but not for ctrl here, so Ctrl is held as well and makes a combination.
constexpr PcModifiers kCtrlAndRightAltGr{.ctrl = true, .alt = true, .altGr = AltGr::RightAlt};
constexpr PcModifiers kCtrlAlt{.ctrl = true, .alt = true};

struct KeyDownCase {
    const char* what;
    PcKeyDown down;
    PcKeyMeaning meaning;
};

constexpr PcKeyDown key(PcKey pc, PcModifiers held = {}) { return {pc, 0, held}; }
// The letter is a capital whether or not Shift is held, as Shift travels in the modifiers.
constexpr PcKeyDown letter(char l, PcModifiers held = {}) { return {PcKey::Letter, l, held}; }

// Ctrl with a letter gives its place in the alphabet, A as 1 and Z as 26, and five more keys carry
// on from 27 to 31. Ctrl+Alt gives the named Letter key instead, without a character, but Ctrl
// with the right AltGr still gives character 1 for A, with alt set. Shift+Tab is a named key too,
// while plain Tab is character 9.
const KeyDownCase kKeyDowns[] = {
    // Character keys type their characters, also under AltGr in either form.
    {"a", letter('A'), kTyped},
    {"Shift+a", letter('A', kShift), kTyped},
    {"1", key(PcKey::Character), kTyped},
    {"]", key(PcKey::RightBracket), kTyped},
    {"AltGr+q", letter('Q', kRightAltGr), kTyped},
    {"AltGr as Ctrl+Alt: q", letter('Q', kCtrlAltGr), kTyped},
    // Ctrl and Alt combinations.
    {"Ctrl+a", letter('A', kCtrl), press({.character = 1, .ctrl = true})},
    {"Ctrl+Shift+z", letter('Z', kCtrlShift), press({.character = 26, .shift = true, .ctrl = true})},
    {"Ctrl+[", key(PcKey::LeftBracket, kCtrl), press({.character = 27, .ctrl = true})},
    {"Ctrl+\\", key(PcKey::Backslash, kCtrl), press({.character = 28, .ctrl = true})},
    {"Ctrl+]", key(PcKey::RightBracket, kCtrl), press({.character = 29, .ctrl = true})},
    {"Ctrl+6", key(PcKey::Digit6, kCtrl), press({.character = 30, .ctrl = true})},
    {"Ctrl+-", key(PcKey::Minus, kCtrl), press({.character = 31, .ctrl = true})},
    {"Ctrl+1", key(PcKey::Character, kCtrl), press({.key = Key::Other, .ctrl = true})},
    {"Ctrl with the right AltGr: a", letter('A', kCtrlAndRightAltGr),
     press({.character = 1, .ctrl = true, .alt = true})},
    {"Alt+q", letter('Q', kAlt), press({.key = Key::Letter, .alt = true, .letter = 'Q'})},
    {"Ctrl+Alt+q", letter('Q', kCtrlAlt), press({.key = Key::Letter, .ctrl = true, .alt = true, .letter = 'Q'})},
    {"Alt+]", key(PcKey::RightBracket, kAlt), press({.key = Key::Other, .alt = true})},
    // Keys with their own character keep the modifiers.
    {"Enter", key(PcKey::Enter), press({.character = 13})},
    {"Ctrl+Enter", key(PcKey::Enter, kCtrl), press({.character = 13, .ctrl = true})},
    {"Esc", key(PcKey::Escape), press({.character = 27})},
    {"Backspace", key(PcKey::Backspace), press({.character = 8})},
    {"Tab", key(PcKey::Tab), press({.character = 9})},
    {"Shift+Tab", key(PcKey::Tab, kShift), press({.key = Key::Tab, .shift = true})},
    // Named keys keep their modifiers; Del must not be taken for the character 127.
    {"Del", key(PcKey::Delete), press({.key = Key::Del})},
    {"Ins", key(PcKey::Insert), press({.key = Key::Ins})},
    {"PgDn", key(PcKey::PageDown), press({.key = Key::PgDn})},
    {"Ctrl+Left", key(PcKey::Left, kCtrl), press({.key = Key::Left, .ctrl = true})},
    {"Shift+F5", key(PcKey::F5, kShift), press({.key = Key::F5, .shift = true})},
    {"Alt+F12", key(PcKey::F12, kAlt), press({.key = Key::F12, .alt = true})},
    {"Caps Lock", key(PcKey::Other), press({.key = Key::Other})},
    // A modifier alone; its own flag is the key.
    {"Shift", key(PcKey::Shift, kShift), press({.key = Key::Shift})},
    {"Ctrl", key(PcKey::Ctrl, kCtrl), press({.key = Key::Ctrl})},
    {"AltGr", key(PcKey::Alt, kRightAltGr), press({.key = Key::Alt})},
    {"Ctrl with Shift held", key(PcKey::Ctrl, kCtrlShift), press({.key = Key::Ctrl, .shift = true})},
    // Ctrl+Break, and what the window keeps for itself.
    {"Ctrl+Pause", key(PcKey::Pause, kCtrl), kBreak},
    {"Ctrl+Shift+Pause", key(PcKey::Pause, kCtrlShift), kBreak},
    {"Ctrl+Scroll Lock", key(PcKey::ScrollLock, kCtrl), kBreak},
    {"Pause", key(PcKey::Pause), press({.key = Key::Other})},
    {"Scroll Lock", key(PcKey::ScrollLock, kShift), press({.key = Key::Other, .shift = true})},
    {"Alt+Enter", key(PcKey::Enter, kAlt), kFullScreen},
    {"AltGr+Enter", key(PcKey::Enter, kRightAltGr), kFullScreen},
};

TEST(MeaningOfKeyDown, GivesThePressOfAPcKeyboard) {
    for (const KeyDownCase& c : kKeyDowns) {
        const PcKeyMeaning got = meaningOfKeyDown(c.down);
        EXPECT_EQ(got.kind, c.meaning.kind) << c.what;
        // Compared in the rows without a press as well, where the expected input is the default
        // one.
        EXPECT_EQ(got.input.kind, c.meaning.input.kind) << c.what;
        EXPECT_EQ(got.input.key, c.meaning.input.key) << c.what;
    }
}

// AltGr excuses the flags it brings along: alt for RightAlt, both ctrl and alt for CtrlAlt. A ctrl
// or alt flag left over makes a combination, so kCtrlAndRightAltGr types nothing. Shift alone
// still types.
TEST(TypesCharacter, UnlessCtrlOrAltMakeACombination) {
    const struct {
        PcModifiers held;
        bool types;
    } cases[] = {
        {kNone, true},  {kShift, true}, {kRightAltGr, true},         {kCtrlAltGr, true},
        {kCtrl, false}, {kAlt, false},  {kCtrlAndRightAltGr, false}, {kCtrlAlt, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(typesCharacter(c.held), c.types) << "shift " << c.held.shift << " ctrl " << c.held.ctrl << " alt "
                                                   << c.held.alt << " AltGr " << static_cast<int>(c.held.altGr);
    }
}

// The character of an input, with 0 for a refusal.
int characterOf(const Input& input) {
    // These checks run for refusals too: even then the key must be a plain character without
    // modifiers.
    EXPECT_EQ(input.key.key, Key::Character);
    EXPECT_FALSE(input.key.shift || input.key.ctrl || input.key.alt);
    return input.kind == Input::Kind::Refused ? 0 : input.key.character;
}

// ASCII characters keep their value as the byte. Others change it: U+00E0 is 224 as a code point
// but 0x85, 133, in code page 437. A character without a byte there, or with one that no key
// types, is refused.
TEST(InputOfTypedCharacter, IsItsCodePage437ByteOrARefusal) {
    const struct {
        char32_t typed;
        int character;
    } cases[] = {
        {U'a', 'a'},        {U'~', '~'}, {U' ', ' '}, {U'\u00E0', 0x85},  // a grave
        {U'\u00DF', 0xE1},                                                // sharp s
        {U'\u00A3', 0x9C},                                                // pound sign
        {U'\u00A0', 255},                                                 // no-break space
        {U'\u20AC', 0},                                                   // the euro sign is not in code page 437
        {U'\u0439', 0},                                                   // nor are Cyrillic letters
        {U'\u263A', 0},  // the smiling face shows as byte 1, but no key types it
        {U'\U0001F600', 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(characterOf(inputOfTypedCharacter(c.typed)), c.character) << static_cast<int>(c.typed);
    }
}

// Keeps order and number, so comparing the lists also catches an input that is missing, doubled or
// out of place.
std::vector<int> charactersOf(const std::vector<Input>& inputs) {
    std::vector<int> characters;
    for (const Input& input : inputs) characters.push_back(characterOf(input));
    return characters;
}

// The text is read as UTF-8: C3 A9 is U+00E9, which is byte 130 in code page 437. A broken
// sequence gives one refusal and reading goes on after it, so FF followed by z gives 0 and then z.
TEST(InputsOfTypedText, TypesEachCharacterAndLeavesOutControlCharacters) {
    // clang-format off
    const struct {
        std::string text;
        // A 0 is a refusal, which is still an input. An empty list means that the text gave no
        // input at all.
        std::vector<int> characters;
    } cases[] = {
        {"a", {'a'}},
        {"ab~", {'a', 'b', '~'}},
        {"\xC3\xA9", {130}},                  // e acute
        {"\xE2\x82\xAC", {0}},                // the euro sign
        {"\t\x7F", {}},                       // control characters come from their keys
        {"a\r\nb", {'a', 'b'}},
        {"\xF0\x9F\x98\x80x", {0, 'x'}},      // four bytes, then a letter
        {"\xC3", {0}},                        // cut short
        {"\xFFz", {0, 'z'}},                  // not UTF-8
    };
    // clang-format on
    for (const auto& c : cases) EXPECT_EQ(charactersOf(inputsOfTypedText(c.text)), c.characters) << c.text;
}

}  // namespace
}  // namespace askalot
