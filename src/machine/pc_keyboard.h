#pragma once
// The PC keyboard: which press of the program a key gives with the modifiers held, and what typing a
// character gives. A backend only says which key went down (or which text was typed); the rules are here:
// Enter, Esc, Backspace and Tab give their characters, Ctrl with a letter gives 1 to 26 and with [ \ ] 6 -
// gives 27 to 31, Alt with a letter names the letter, a modifier alone is a key of its own, Ctrl+Pause and
// Ctrl+Scroll Lock are Ctrl+Break, and a typed character is a code page 437 byte or refused.

#include <cstdint>
#include <string_view>
#include <vector>

#include "machine/platform.h"

namespace askalot {

// The keys by their place and print on a PC keyboard.
// clang-format off
enum class PcKey : uint8_t {
    Enter, Escape, Backspace, Tab,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    Left, Right, Up, Down, Home, End, Insert, Delete, PageUp, PageDown,
    Shift, Ctrl, Alt,
    Pause, ScrollLock,
    Letter,                                                   // A to Z: see PcKeyDown::letter
    LeftBracket, Backslash, RightBracket, Digit6, Minus,      // the keys that Ctrl makes 27 to 31
    Character,                                                // any other key that types a character
    Other,                                                    // any other key that types nothing
};
// clang-format on

// AltGr types characters instead of combining with the key. Systems send it as the right Alt, or as Ctrl
// and Alt together.
enum class AltGr : uint8_t { None, RightAlt, CtrlAlt };

struct PcModifiers {
    bool shift = false;
    bool ctrl = false;
    bool alt = false;  // either Alt key, AltGr too
    AltGr altGr = AltGr::None;

    friend bool operator==(const PcModifiers&, const PcModifiers&) = default;
};

struct PcKeyDown {
    PcKey key = PcKey::Other;
    char letter = 0;  // 'A' to 'Z' for PcKey::Letter
    PcModifiers held{};

    friend bool operator==(const PcKeyDown&, const PcKeyDown&) = default;
};

struct PcKeyMeaning {
    enum class Kind : uint8_t {
        Press,             // `input` is the press
        Typed,             // the key types a character of the layout: it comes as typed text
        FullScreenToggle,  // Alt+Enter belongs to the window, not the program
    };
    Kind kind = Kind::Press;
    Input input{};
};

PcKeyMeaning meaningOfKeyDown(const PcKeyDown& down);

// Whether a character key types its character with these modifiers held, rather than making a Ctrl or
// Alt combination.
bool typesCharacter(const PcModifiers& held);

// What typing `codePoint` gives: its code page 437 byte, or a refusal for a character that code page 437
// cannot type (the bytes below 32 show symbols on the screen, but no key types them).
Input inputOfTypedCharacter(char32_t codePoint);

// The presses that a typed UTF-8 text stands for, one per character. Control characters give none: they
// come from their keys. Each byte of a malformed sequence is a character that code page 437 lacks.
std::vector<Input> inputsOfTypedText(std::string_view utf8);

}  // namespace askalot
