#include "backends/sdl/sdl_keyboard.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace askalot {
namespace {

using Kind = KeyDownMeaning::Kind;

constexpr KeyDownMeaning press(KeyEvent key) { return {Kind::Press, Input{.key = key}}; }
constexpr KeyDownMeaning kTextFollows{Kind::TextFollows, {}};
constexpr KeyDownMeaning kBreak{Kind::Press, Input{.kind = Input::Kind::Break}};
constexpr KeyDownMeaning kFullScreen{Kind::FullScreenToggle, {}};

struct KeyDownCase {
    const char* what;
    SDL_Keycode key;
    SDL_Scancode scancode;
    uint16_t modifiers;
    KeyDownMeaning meaning;
};

const KeyDownCase kKeyDowns[] = {
    // Characters come with the text event, also under AltGr.
    {"a", SDLK_a, SDL_SCANCODE_A, KMOD_NONE, kTextFollows},
    {"Shift+a", SDLK_a, SDL_SCANCODE_A, KMOD_LSHIFT, kTextFollows},
    {"AltGr+q", SDLK_q, SDL_SCANCODE_Q, KMOD_RALT, kTextFollows},
    {"Mode+q", SDLK_q, SDL_SCANCODE_Q, KMOD_MODE, kTextFollows},
    {"Shift+1", SDLK_1, SDL_SCANCODE_1, KMOD_RSHIFT, kTextFollows},
    // Ctrl and left Alt combinations are whole on key-down.
    {"Ctrl+a", SDLK_a, SDL_SCANCODE_A, KMOD_LCTRL, press({.character = 1, .ctrl = true})},
    {"Ctrl+Shift+z", SDLK_z, SDL_SCANCODE_Z, KMOD_RCTRL | KMOD_LSHIFT,
     press({.character = 26, .shift = true, .ctrl = true})},
    {"Ctrl+Cyrillic on Q", 0x0439, SDL_SCANCODE_Q, KMOD_LCTRL, press({.character = 17, .ctrl = true})},
    {"Ctrl+]", SDLK_RIGHTBRACKET, SDL_SCANCODE_RIGHTBRACKET, KMOD_LCTRL, press({.character = 29, .ctrl = true})},
    {"Ctrl+\\", SDLK_BACKSLASH, SDL_SCANCODE_BACKSLASH, KMOD_LCTRL, press({.character = 28, .ctrl = true})},
    {"Ctrl+1", SDLK_1, SDL_SCANCODE_1, KMOD_LCTRL, press({.key = Key::Other, .ctrl = true})},
    {"Alt+q", SDLK_q, SDL_SCANCODE_Q, KMOD_LALT, press({.key = Key::Letter, .alt = true, .letter = 'Q'})},
    {"Alt+]", SDLK_RIGHTBRACKET, SDL_SCANCODE_RIGHTBRACKET, KMOD_LALT, press({.key = Key::Other, .alt = true})},
    // Keys with their own character.
    {"Enter", SDLK_RETURN, SDL_SCANCODE_RETURN, KMOD_NONE, press({.character = 13})},
    {"keypad Enter", SDLK_KP_ENTER, SDL_SCANCODE_KP_ENTER, KMOD_NUM, press({.character = 13})},
    {"Esc", SDLK_ESCAPE, SDL_SCANCODE_ESCAPE, KMOD_NONE, press({.character = 27})},
    {"Backspace", SDLK_BACKSPACE, SDL_SCANCODE_BACKSPACE, KMOD_NONE, press({.character = 8})},
    {"Tab", SDLK_TAB, SDL_SCANCODE_TAB, KMOD_NONE, press({.character = 9})},
    {"Shift+Tab", SDLK_TAB, SDL_SCANCODE_TAB, KMOD_LSHIFT, press({.key = Key::Tab, .shift = true})},
    // Named keys keep their modifiers; Del must not be taken for the character 127.
    {"Del", SDLK_DELETE, SDL_SCANCODE_DELETE, KMOD_NONE, press({.key = Key::Del})},
    {"Ctrl+Left", SDLK_LEFT, SDL_SCANCODE_LEFT, KMOD_RCTRL, press({.key = Key::Left, .ctrl = true})},
    {"Shift+F5", SDLK_F5, SDL_SCANCODE_F5, KMOD_LSHIFT, press({.key = Key::F5, .shift = true})},
    {"Alt+F12", SDLK_F12, SDL_SCANCODE_F12, KMOD_LALT, press({.key = Key::F12, .alt = true})},
    {"Caps Lock", SDLK_CAPSLOCK, SDL_SCANCODE_CAPSLOCK, KMOD_CAPS, press({.key = Key::Other})},
    // A modifier alone; its own flag is the key.
    {"Shift", SDLK_LSHIFT, SDL_SCANCODE_LSHIFT, KMOD_LSHIFT, press({.key = Key::Shift})},
    {"Ctrl", SDLK_RCTRL, SDL_SCANCODE_RCTRL, KMOD_RCTRL, press({.key = Key::Ctrl})},
    {"AltGr", SDLK_RALT, SDL_SCANCODE_RALT, KMOD_RALT, press({.key = Key::Alt})},
    {"Shift then Ctrl", SDLK_LCTRL, SDL_SCANCODE_LCTRL, KMOD_LCTRL | KMOD_LSHIFT,
     press({.key = Key::Ctrl, .shift = true})},
    // The keypad: digits with Num Lock, cursor keys without.
    {"keypad 7", SDLK_KP_7, SDL_SCANCODE_KP_7, KMOD_NUM, kTextFollows},
    {"keypad Home", SDLK_KP_7, SDL_SCANCODE_KP_7, KMOD_NONE, press({.key = Key::Home})},
    {"keypad Del", SDLK_KP_PERIOD, SDL_SCANCODE_KP_PERIOD, KMOD_NONE, press({.key = Key::Del})},
    {"keypad +", SDLK_KP_PLUS, SDL_SCANCODE_KP_PLUS, KMOD_NONE, kTextFollows},
    // Ctrl+Break, and what the window keeps for itself.
    {"Ctrl+Pause", SDLK_PAUSE, SDL_SCANCODE_PAUSE, KMOD_LCTRL, kBreak},
    {"Ctrl+Scroll Lock", SDLK_SCROLLLOCK, SDL_SCANCODE_SCROLLLOCK, KMOD_RCTRL, kBreak},
    {"Pause", SDLK_PAUSE, SDL_SCANCODE_PAUSE, KMOD_NONE, press({.key = Key::Other})},
    {"Alt+Enter", SDLK_RETURN, SDL_SCANCODE_RETURN, KMOD_LALT, kFullScreen},
};

TEST(MeaningOfKeyDown, GivesThePressOfAPcKeyboard) {
    for (const KeyDownCase& c : kKeyDowns) {
        const KeyDownMeaning got = meaningOfKeyDown(c.key, c.scancode, c.modifiers);
        EXPECT_EQ(got.kind, c.meaning.kind) << c.what;
        EXPECT_EQ(got.input.kind, c.meaning.input.kind) << c.what;
        EXPECT_EQ(got.input.key, c.meaning.input.key) << c.what;
    }
}

TEST(TextCounts, OnlyWithoutCtrlOrLeftAlt) {
    // clang-format off
    const struct {
        uint16_t modifiers;
        bool counts;
    } cases[] = {
        {KMOD_NONE, true}, {KMOD_LSHIFT | KMOD_CAPS, true}, {KMOD_RALT, true}, {KMOD_MODE, true},
        {KMOD_LCTRL, false}, {KMOD_RCTRL, false}, {KMOD_LALT, false}, {KMOD_RALT | KMOD_LALT, false},
    };
    // clang-format on
    for (const auto& c : cases) EXPECT_EQ(textCounts(c.modifiers), c.counts) << "modifiers " << c.modifiers;
}

// The characters of the inputs, with 0 for a refusal.
std::vector<int> charactersOf(const std::vector<Input>& inputs) {
    std::vector<int> characters;
    for (const Input& input : inputs) {
        characters.push_back(input.kind == Input::Kind::Refused ? 0 : input.key.character);
        EXPECT_EQ(input.key.key, Key::Character);
    }
    return characters;
}

TEST(InputsOfText, TypesCodePage437AndRefusesTheRest) {
    // clang-format off
    const struct {
        std::string text;
        std::vector<int> characters;
    } cases[] = {
        {"a", {'a'}},
        {"ab~", {'a', 'b', '~'}},
        {"\xC3\xA9", {130}},                  // e acute
        {"\xC2\xA0", {255}},                  // no-break space
        {"\xE2\x82\xAC", {0}},                // the euro sign is not in code page 437
        {"\xE2\x98\xBA", {0}},                // the smiling face shows as byte 1, but no key types it
        {"\t\x7F", {}},                       // control characters come from their keys
        {"\xF0\x9F\x98\x80x", {0, 'x'}},      // four bytes, then a letter
        {"\xC3", {0}},                        // cut short
        {"\xFFz", {0, 'z'}},                  // not UTF-8
    };
    // clang-format on
    for (const auto& c : cases) EXPECT_EQ(charactersOf(inputsOfText(c.text)), c.characters) << c.text;
}

}  // namespace
}  // namespace askalot
