#pragma once
// Which keys of a PC keyboard SDL's keyboard events are; the PC keyboard's rules (machine/pc_keyboard.h)
// make presses of them. Pure functions over the fields of the events, so the mapping can be checked
// without a window.
//
// A key that types a character is not delivered on its key-down: the character comes with the text
// event that follows (after the keyboard layout, AltGr and dead keys have done their work), so it is
// counted once. Keys that type nothing, and Ctrl or left-Alt combinations, are delivered on key-down.

#include <SDL_keyboard.h>

#include <cstdint>

#include "machine/pc_keyboard.h"

namespace askalot {

// The right Alt alone is AltGr.
PcModifiers pcModifiersOf(uint16_t modifiers);

PcKeyDown pcKeyDownOf(SDL_Keycode key, SDL_Scancode scancode, uint16_t modifiers);

// SDL also sends text for Ctrl+1, Ctrl+= or Alt+x; text that arrives while Ctrl or the left Alt makes a
// combination is such a stray. AltGr (right Alt) text is real.
inline bool textCounts(uint16_t modifiers) { return typesCharacter(pcModifiersOf(modifiers)); }

}  // namespace askalot
