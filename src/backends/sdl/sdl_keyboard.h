#pragma once
// What SDL's keyboard events mean as presses of a PC keyboard. Pure functions over the fields of the
// events, so the mapping can be checked without a window.
//
// A key that types a character is not delivered on its key-down: the character comes with the text
// event that follows (after the keyboard layout, AltGr and dead keys have done their work), so it is
// counted once. Keys that type nothing, and Ctrl or left-Alt combinations, are delivered on key-down.

#include <SDL_keyboard.h>

#include <cstdint>
#include <string_view>
#include <vector>

#include "machine/platform.h"

namespace askalot {

struct KeyDownMeaning {
    enum class Kind : uint8_t {
        Press,             // `input` is the press
        TextFollows,       // the character comes with the text event
        FullScreenToggle,  // Alt+Enter belongs to the window, not the program
    };
    Kind kind = Kind::Press;
    Input input{};
};

KeyDownMeaning meaningOfKeyDown(SDL_Keycode key, SDL_Scancode scancode, uint16_t modifiers);

// SDL also sends text for Ctrl+1, Ctrl+= or Alt+x; text that arrives while Ctrl or the left Alt is held
// is such a stray. AltGr (right Alt) text is real.
bool textCounts(uint16_t modifiers);

// The presses that a text event stands for, one per character: a code page 437 character, or a refusal
// for a character that code page 437 cannot type.
std::vector<Input> inputsOfText(std::string_view utf8);

}  // namespace askalot
