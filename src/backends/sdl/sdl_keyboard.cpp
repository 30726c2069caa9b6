#include "backends/sdl/sdl_keyboard.h"

#include <array>
#include <optional>

namespace askalot {
namespace {

struct KeyPlace {
    SDL_Keycode sdl;
    PcKey pc;
};

// clang-format off
constexpr std::array kNamedKeys{
    KeyPlace{SDLK_F1, PcKey::F1},         KeyPlace{SDLK_F2, PcKey::F2},          KeyPlace{SDLK_F3, PcKey::F3},
    KeyPlace{SDLK_F4, PcKey::F4},         KeyPlace{SDLK_F5, PcKey::F5},          KeyPlace{SDLK_F6, PcKey::F6},
    KeyPlace{SDLK_F7, PcKey::F7},         KeyPlace{SDLK_F8, PcKey::F8},          KeyPlace{SDLK_F9, PcKey::F9},
    KeyPlace{SDLK_F10, PcKey::F10},       KeyPlace{SDLK_F11, PcKey::F11},        KeyPlace{SDLK_F12, PcKey::F12},
    KeyPlace{SDLK_LEFT, PcKey::Left},     KeyPlace{SDLK_RIGHT, PcKey::Right},    KeyPlace{SDLK_UP, PcKey::Up},
    KeyPlace{SDLK_DOWN, PcKey::Down},     KeyPlace{SDLK_HOME, PcKey::Home},      KeyPlace{SDLK_END, PcKey::End},
    KeyPlace{SDLK_INSERT, PcKey::Insert}, KeyPlace{SDLK_DELETE, PcKey::Delete},  KeyPlace{SDLK_PAGEUP, PcKey::PageUp},
    KeyPlace{SDLK_PAGEDOWN, PcKey::PageDown}, KeyPlace{SDLK_LSHIFT, PcKey::Shift}, KeyPlace{SDLK_RSHIFT, PcKey::Shift},
    KeyPlace{SDLK_LCTRL, PcKey::Ctrl},    KeyPlace{SDLK_RCTRL, PcKey::Ctrl},     KeyPlace{SDLK_LALT, PcKey::Alt},
    KeyPlace{SDLK_RALT, PcKey::Alt},      KeyPlace{SDLK_MODE, PcKey::Alt},
    KeyPlace{SDLK_RETURN, PcKey::Enter},  KeyPlace{SDLK_KP_ENTER, PcKey::Enter}, KeyPlace{SDLK_ESCAPE, PcKey::Escape},
    KeyPlace{SDLK_BACKSPACE, PcKey::Backspace}, KeyPlace{SDLK_TAB, PcKey::Tab},
};
// clang-format on

// The keypad's number keys without Num Lock are the cursor keys printed beneath the digits.
// clang-format off
constexpr std::array kKeypadCursorKeys{
    KeyPlace{SDLK_KP_7, PcKey::Home}, KeyPlace{SDLK_KP_8, PcKey::Up},    KeyPlace{SDLK_KP_9, PcKey::PageUp},
    KeyPlace{SDLK_KP_4, PcKey::Left}, KeyPlace{SDLK_KP_5, PcKey::Other}, KeyPlace{SDLK_KP_6, PcKey::Right},
    KeyPlace{SDLK_KP_1, PcKey::End},  KeyPlace{SDLK_KP_2, PcKey::Down},  KeyPlace{SDLK_KP_3, PcKey::PageDown},
    KeyPlace{SDLK_KP_0, PcKey::Insert}, KeyPlace{SDLK_KP_PERIOD, PcKey::Delete},
};
// clang-format on

constexpr std::array kKeypadOperators{SDLK_KP_DIVIDE, SDLK_KP_MULTIPLY, SDLK_KP_MINUS, SDLK_KP_PLUS};

// The keys that Ctrl makes control characters, by the layout's keycode.
// clang-format off
constexpr std::array kControlPunctuation{
    KeyPlace{SDLK_LEFTBRACKET, PcKey::LeftBracket}, KeyPlace{SDLK_BACKSLASH, PcKey::Backslash},
    KeyPlace{SDLK_RIGHTBRACKET, PcKey::RightBracket}, KeyPlace{SDLK_6, PcKey::Digit6},
    KeyPlace{SDLK_MINUS, PcKey::Minus},
};
// clang-format on

template <typename Table>
std::optional<PcKey> lookUp(const Table& table, SDL_Keycode sdl) {
    for (const KeyPlace& entry : table) {
        if (entry.sdl == sdl) return entry.pc;
    }
    return std::nullopt;
}

bool typesText(SDL_Keycode key) {
    const bool scancodeOnly = (key & SDLK_SCANCODE_MASK) != 0;
    return !scancodeOnly && key >= ' ';
}

bool isKeypadOperator(SDL_Keycode key) {
    for (const SDL_Keycode keypadOperator : kKeypadOperators) {
        if (key == keypadOperator) return true;
    }
    return false;
}

// The letter of a letter key: from the layout, or where the layout has no Latin letters, from the key's
// place on the keyboard.
std::optional<char> letterOf(SDL_Keycode key, SDL_Scancode scancode) {
    if (key >= SDLK_a && key <= SDLK_z) return static_cast<char>('A' + (key - SDLK_a));
    if (key >= 128 && scancode >= SDL_SCANCODE_A && scancode <= SDL_SCANCODE_Z) {
        return static_cast<char>('A' + (scancode - SDL_SCANCODE_A));
    }
    return std::nullopt;
}

// A key that types a character: a letter, one of the punctuation keys, or another.
PcKeyDown characterKey(SDL_Keycode key, SDL_Scancode scancode, PcModifiers held) {
    if (const auto letter = letterOf(key, scancode)) return {PcKey::Letter, *letter, held};
    return {lookUp(kControlPunctuation, key).value_or(PcKey::Character), 0, held};
}

}  // namespace

PcModifiers pcModifiersOf(uint16_t modifiers) {
    const bool alt = (modifiers & KMOD_ALT) != 0;
    const bool leftAlt = (modifiers & KMOD_LALT) != 0;
    return {.shift = (modifiers & KMOD_SHIFT) != 0,
            .ctrl = (modifiers & KMOD_CTRL) != 0,
            .alt = alt,
            .altGr = alt && !leftAlt ? AltGr::RightAlt : AltGr::None};
}

PcKeyDown pcKeyDownOf(SDL_Keycode key, SDL_Scancode scancode, uint16_t modifiers) {
    const PcModifiers held = pcModifiersOf(modifiers);
    // Pause and Scroll Lock are known by their place on the keyboard.
    if (scancode == SDL_SCANCODE_PAUSE) return {PcKey::Pause, 0, held};
    if (scancode == SDL_SCANCODE_SCROLLLOCK) return {PcKey::ScrollLock, 0, held};
    if (const auto named = lookUp(kNamedKeys, key)) return {*named, 0, held};
    if (const auto cursor = lookUp(kKeypadCursorKeys, key)) {
        if ((modifiers & KMOD_NUM) != 0) return characterKey(key, scancode, held);
        return {*cursor, 0, held};
    }
    if (isKeypadOperator(key) || typesText(key)) return characterKey(key, scancode, held);
    return {PcKey::Other, 0, held};
}

}  // namespace askalot
