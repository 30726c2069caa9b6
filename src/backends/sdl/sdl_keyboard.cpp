#include "backends/sdl/sdl_keyboard.h"

#include <array>
#include <optional>

#include "machine/code_page_437.h"
#include "machine/utf8.h"

namespace askalot {

namespace {

struct NamedKey {
    SDL_Keycode sdl;
    Key key;
};

// clang-format off
constexpr std::array kNamedKeys{
    NamedKey{SDLK_F1, Key::F1},        NamedKey{SDLK_F2, Key::F2},         NamedKey{SDLK_F3, Key::F3},
    NamedKey{SDLK_F4, Key::F4},        NamedKey{SDLK_F5, Key::F5},         NamedKey{SDLK_F6, Key::F6},
    NamedKey{SDLK_F7, Key::F7},        NamedKey{SDLK_F8, Key::F8},         NamedKey{SDLK_F9, Key::F9},
    NamedKey{SDLK_F10, Key::F10},      NamedKey{SDLK_F11, Key::F11},       NamedKey{SDLK_F12, Key::F12},
    NamedKey{SDLK_LEFT, Key::Left},    NamedKey{SDLK_RIGHT, Key::Right},   NamedKey{SDLK_UP, Key::Up},
    NamedKey{SDLK_DOWN, Key::Down},    NamedKey{SDLK_HOME, Key::Home},     NamedKey{SDLK_END, Key::End},
    NamedKey{SDLK_INSERT, Key::Ins},   NamedKey{SDLK_DELETE, Key::Del},    NamedKey{SDLK_PAGEUP, Key::PgUp},
    NamedKey{SDLK_PAGEDOWN, Key::PgDn}, NamedKey{SDLK_LSHIFT, Key::Shift}, NamedKey{SDLK_RSHIFT, Key::Shift},
    NamedKey{SDLK_LCTRL, Key::Ctrl},   NamedKey{SDLK_RCTRL, Key::Ctrl},    NamedKey{SDLK_LALT, Key::Alt},
    NamedKey{SDLK_RALT, Key::Alt},     NamedKey{SDLK_MODE, Key::Alt},
};
// clang-format on

// The keypad's number keys without Num Lock are the cursor keys printed beneath the digits.
// clang-format off
constexpr std::array kKeypadCursorKeys{
    NamedKey{SDLK_KP_7, Key::Home}, NamedKey{SDLK_KP_8, Key::Up},    NamedKey{SDLK_KP_9, Key::PgUp},
    NamedKey{SDLK_KP_4, Key::Left}, NamedKey{SDLK_KP_5, Key::Other}, NamedKey{SDLK_KP_6, Key::Right},
    NamedKey{SDLK_KP_1, Key::End},  NamedKey{SDLK_KP_2, Key::Down},  NamedKey{SDLK_KP_3, Key::PgDn},
    NamedKey{SDLK_KP_0, Key::Ins},  NamedKey{SDLK_KP_PERIOD, Key::Del},
};
// clang-format on

constexpr std::array kKeypadOperators{SDLK_KP_DIVIDE, SDLK_KP_MULTIPLY, SDLK_KP_MINUS, SDLK_KP_PLUS};

// Ctrl with these gives the control characters 27 to 31, as on a PC keyboard.
struct ControlPunctuation {
    SDL_Keycode sdl;
    uint8_t character;
};
// clang-format off
constexpr std::array kControlPunctuation{
    ControlPunctuation{SDLK_LEFTBRACKET, 27}, ControlPunctuation{SDLK_BACKSLASH, 28},
    ControlPunctuation{SDLK_RIGHTBRACKET, 29}, ControlPunctuation{SDLK_6, 30}, ControlPunctuation{SDLK_MINUS, 31},
};
// clang-format on

template <typename Table>
std::optional<Key> lookUp(const Table& table, SDL_Keycode sdl) {
    for (const auto& entry : table) {
        if (entry.sdl == sdl) return entry.key;
    }
    return std::nullopt;
}

bool typesText(SDL_Keycode key) {
    const bool scancodeOnly = (key & SDLK_SCANCODE_MASK) != 0;
    return !scancodeOnly && key >= ' ';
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

bool isEnter(SDL_Keycode key) { return key == SDLK_RETURN || key == SDLK_KP_ENTER; }

KeyDownMeaning press(KeyEvent event) { return {KeyDownMeaning::Kind::Press, Input{.key = event}}; }

KeyDownMeaning textFollows() { return {KeyDownMeaning::Kind::TextFollows, {}}; }

// A key that types a character, with Ctrl or left Alt held or not.
KeyDownMeaning meaningOfTextKey(SDL_Keycode key, SDL_Scancode scancode, KeyEvent event, bool leftAlt) {
    if (!event.ctrl && !leftAlt) return textFollows();
    if (const auto letter = letterOf(key, scancode)) {
        if (leftAlt) {
            event.key = Key::Letter;
            event.letter = *letter;
        } else {
            event.character = static_cast<uint8_t>(*letter - 'A' + 1);
        }
        return press(event);
    }
    if (!leftAlt) {
        for (const auto& entry : kControlPunctuation) {
            if (entry.sdl == key) {
                event.character = entry.character;
                return press(event);
            }
        }
    }
    event.key = Key::Other;
    return press(event);
}

}  // namespace

KeyDownMeaning meaningOfKeyDown(SDL_Keycode key, SDL_Scancode scancode, uint16_t modifiers) {
    KeyEvent event{.shift = (modifiers & KMOD_SHIFT) != 0,
                   .ctrl = (modifiers & KMOD_CTRL) != 0,
                   .alt = (modifiers & KMOD_ALT) != 0};
    const bool leftAlt = (modifiers & KMOD_LALT) != 0;

    // Ctrl+Break is Ctrl+Pause; keyboards without Pause have Scroll Lock.
    if (event.ctrl && (scancode == SDL_SCANCODE_PAUSE || scancode == SDL_SCANCODE_SCROLLLOCK)) {
        return {KeyDownMeaning::Kind::Press, Input{.kind = Input::Kind::Break}};
    }
    if (isEnter(key) && event.alt) return {KeyDownMeaning::Kind::FullScreenToggle, {}};

    switch (key) {
        case SDLK_RETURN:
        case SDLK_KP_ENTER: event.character = 13; return press(event);
        case SDLK_ESCAPE: event.character = 27; return press(event);
        case SDLK_BACKSPACE: event.character = 8; return press(event);
        case SDLK_TAB:
            if (event.shift) {
                event.key = Key::Tab;
            } else {
                event.character = 9;
            }
            return press(event);
        default: break;
    }
    if (const auto named = lookUp(kNamedKeys, key)) {
        event.key = *named;
        // A modifier pressed alone: its own flag is the key itself.
        if (*named == Key::Shift) event.shift = false;
        if (*named == Key::Ctrl) event.ctrl = false;
        if (*named == Key::Alt) event.alt = false;
        return press(event);
    }
    if (const auto cursor = lookUp(kKeypadCursorKeys, key)) {
        if ((modifiers & KMOD_NUM) != 0) return meaningOfTextKey(key, scancode, event, leftAlt);
        event.key = *cursor;
        return press(event);
    }
    for (const SDL_Keycode keypadOperator : kKeypadOperators) {
        if (key == keypadOperator) return meaningOfTextKey(key, scancode, event, leftAlt);
    }
    if (typesText(key)) return meaningOfTextKey(key, scancode, event, leftAlt);
    event.key = Key::Other;
    return press(event);
}

bool textCounts(uint16_t modifiers) { return (modifiers & (KMOD_CTRL | KMOD_LALT)) == 0; }

namespace {

// The code points of a UTF-8 text; each byte of a malformed sequence gives U+FFFD, which code page 437 lacks.
std::vector<char32_t> codePointsOf(std::string_view utf8) {
    std::vector<char32_t> points;
    for (std::size_t i = 0; i < utf8.size();) {
        const Utf8Char next = firstUtf8Char(utf8.substr(i));
        points.push_back(next.length != 0 ? next.codePoint : U'\uFFFD');
        i += next.length != 0 ? next.length : 1;
    }
    return points;
}

}  // namespace

std::vector<Input> inputsOfText(std::string_view utf8) {
    std::vector<Input> inputs;
    for (const char32_t point : codePointsOf(utf8)) {
        if (point < U' ' || point == 0x7F) continue;  // control characters come from their keys
        const std::optional<uint8_t> byte = codePage437Of(point);
        // The bytes below 32 show symbols on the screen, but no key types them.
        if (!byte || *byte < 32) {
            inputs.push_back(Input{.kind = Input::Kind::Refused});
        } else {
            inputs.push_back(Input{.key = KeyEvent{.character = *byte}});
        }
    }
    return inputs;
}

}  // namespace askalot
