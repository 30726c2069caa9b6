/*
 * Runs pcKeyDownOf over a table of SDL key presses, comparing the PC key, letter and held
 * modifiers it returns, and checks under which modifier states textCounts accepts typed text.
 * Keycode and scancode are given separately because they disagree on some layouts, and the
 * modifiers decide both what is held and what a keypad key means. Both tests only call functions
 * on plain values, so SDL need not be initialised and a new case is just a new row.
 */
#include "backends/sdl/sdl_keyboard.h"

#include <gtest/gtest.h>

namespace askalot {
namespace {

// The middle three fields are the arguments as SDL reports them, down is the expected result and
// what labels a failure. The letter in down is 0 unless the key is PcKey::Letter.
struct KeyDownCase {
    const char* what;
    SDL_Keycode key;
    SDL_Scancode scancode;
    uint16_t modifiers;
    PcKeyDown down;
};

constexpr PcModifiers kNone{};
constexpr PcModifiers kShift{.shift = true};
constexpr PcModifiers kCtrl{.ctrl = true};
constexpr PcModifiers kLeftAlt{.alt = true};
// Right Alt sets alt as well as altGr, so only altGr tells it from left Alt. KMOD_MODE has no
// constant of its own here: its rows expect kNone, even for the Mode key itself.
constexpr PcModifiers kAltGr{.alt = true, .altGr = AltGr::RightAlt};

// Lock states must not leak into held, so rows with KMOD_NUM or KMOD_CAPS still expect kNone.
// Keycode 0x0439 is no Latin letter, so the scancode supplies Q; German z has a Latin keycode, so
// it stays Z although its scancode is Y.
const KeyDownCase kKeyDowns[] = {
    // Letters from the layout, or from their place where the layout has none.
    {"a", SDLK_a, SDL_SCANCODE_A, KMOD_NONE, {PcKey::Letter, 'A', kNone}},
    {"Shift+z", SDLK_z, SDL_SCANCODE_Z, KMOD_LSHIFT, {PcKey::Letter, 'Z', kShift}},
    {"German z on the Y key", SDLK_z, SDL_SCANCODE_Y, KMOD_LCTRL, {PcKey::Letter, 'Z', kCtrl}},
    {"Cyrillic on Q", 0x0439, SDL_SCANCODE_Q, KMOD_LCTRL, {PcKey::Letter, 'Q', kCtrl}},
    {"AltGr+q", SDLK_q, SDL_SCANCODE_Q, KMOD_RALT, {PcKey::Letter, 'Q', kAltGr}},
    {"Mode+q", SDLK_q, SDL_SCANCODE_Q, KMOD_MODE, {PcKey::Letter, 'Q', kNone}},
    {"Alt+q", SDLK_q, SDL_SCANCODE_Q, KMOD_LALT, {PcKey::Letter, 'Q', kLeftAlt}},
    // The keys that Ctrl makes control characters, by the layout's keycode; other character keys.
    {"[", SDLK_LEFTBRACKET, SDL_SCANCODE_LEFTBRACKET, KMOD_NONE, {PcKey::LeftBracket, 0, kNone}},
    {"\\", SDLK_BACKSLASH, SDL_SCANCODE_BACKSLASH, KMOD_NONE, {PcKey::Backslash, 0, kNone}},
    {"]", SDLK_RIGHTBRACKET, SDL_SCANCODE_RIGHTBRACKET, KMOD_LALT, {PcKey::RightBracket, 0, kLeftAlt}},
    {"6", SDLK_6, SDL_SCANCODE_6, KMOD_LCTRL, {PcKey::Digit6, 0, kCtrl}},
    {"-", SDLK_MINUS, SDL_SCANCODE_MINUS, KMOD_NONE, {PcKey::Minus, 0, kNone}},
    {"Shift+1", SDLK_1, SDL_SCANCODE_1, KMOD_RSHIFT, {PcKey::Character, 0, kShift}},
    // Keys with their own character, and named keys.
    {"Enter", SDLK_RETURN, SDL_SCANCODE_RETURN, KMOD_NONE, {PcKey::Enter, 0, kNone}},
    {"keypad Enter", SDLK_KP_ENTER, SDL_SCANCODE_KP_ENTER, KMOD_NUM, {PcKey::Enter, 0, kNone}},
    {"Esc", SDLK_ESCAPE, SDL_SCANCODE_ESCAPE, KMOD_NONE, {PcKey::Escape, 0, kNone}},
    {"Backspace", SDLK_BACKSPACE, SDL_SCANCODE_BACKSPACE, KMOD_NONE, {PcKey::Backspace, 0, kNone}},
    {"Shift+Tab", SDLK_TAB, SDL_SCANCODE_TAB, KMOD_LSHIFT, {PcKey::Tab, 0, kShift}},
    {"Del", SDLK_DELETE, SDL_SCANCODE_DELETE, KMOD_NONE, {PcKey::Delete, 0, kNone}},
    {"Ctrl+Left", SDLK_LEFT, SDL_SCANCODE_LEFT, KMOD_RCTRL, {PcKey::Left, 0, kCtrl}},
    {"F12", SDLK_F12, SDL_SCANCODE_F12, KMOD_NONE, {PcKey::F12, 0, kNone}},
    {"Caps Lock", SDLK_CAPSLOCK, SDL_SCANCODE_CAPSLOCK, KMOD_CAPS, {PcKey::Other, 0, kNone}},
    {"Shift", SDLK_LSHIFT, SDL_SCANCODE_LSHIFT, KMOD_LSHIFT, {PcKey::Shift, 0, kShift}},
    {"AltGr", SDLK_RALT, SDL_SCANCODE_RALT, KMOD_RALT, {PcKey::Alt, 0, kAltGr}},
    {"Mode", SDLK_MODE, SDL_SCANCODE_MODE, KMOD_MODE, {PcKey::Alt, 0, kNone}},
    // The keypad: digits and operators type characters; without Num Lock, the cursor keys.
    {"keypad 7", SDLK_KP_7, SDL_SCANCODE_KP_7, KMOD_NUM, {PcKey::Character, 0, kNone}},
    {"keypad Home", SDLK_KP_7, SDL_SCANCODE_KP_7, KMOD_NONE, {PcKey::Home, 0, kNone}},
    {"keypad 5 without Num Lock", SDLK_KP_5, SDL_SCANCODE_KP_5, KMOD_NONE, {PcKey::Other, 0, kNone}},
    {"keypad Del", SDLK_KP_PERIOD, SDL_SCANCODE_KP_PERIOD, KMOD_NONE, {PcKey::Delete, 0, kNone}},
    {"keypad +", SDLK_KP_PLUS, SDL_SCANCODE_KP_PLUS, KMOD_NONE, {PcKey::Character, 0, kNone}},
    // Pause and Scroll Lock.
    {"Ctrl+Pause", SDLK_PAUSE, SDL_SCANCODE_PAUSE, KMOD_LCTRL, {PcKey::Pause, 0, kCtrl}},
    {"Ctrl+Scroll Lock", SDLK_SCROLLLOCK, SDL_SCANCODE_SCROLLLOCK, KMOD_RCTRL, {PcKey::ScrollLock, 0, kCtrl}},
};

TEST(PcKeyDownOf, IsTheKeyOfAPcKeyboard) {
    for (const KeyDownCase& c : kKeyDowns) {
        const PcKeyDown got = pcKeyDownOf(c.key, c.scancode, c.modifiers);
        // Compared part by part, so that a failure shows whether the key, the letter or the
        // modifiers went wrong.
        EXPECT_EQ(got.key, c.down.key) << c.what;
        EXPECT_EQ(got.letter, c.down.letter) << c.what;
        EXPECT_EQ(got.held, c.down.held) << c.what;
    }
}

// Right Alt and Mode can type characters on many layouts, so their text counts. The row with both
// Alts settles the precedence: left Alt rules the text out even while right Alt is held.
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

}  // namespace
}  // namespace askalot
