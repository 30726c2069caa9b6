#pragma once
// Which keys of a PC keyboard the page's key events are; the PC keyboard's rules (machine/pc_keyboard.h)
// make presses of them. Pure functions over the fields of a browser's KeyboardEvent (key, code,
// modifiers), so the mapping is checked natively without a browser.
//
// The browser has already applied the keyboard layout, AltGr and dead keys: `key` is the character typed,
// or the key's name. `code` is the key's place on a US keyboard, which gives the letter of Ctrl and Alt
// combinations where the layout has no Latin letters.

#include <cstdint>
#include <optional>
#include <string_view>

#include "machine/pc_keyboard.h"

namespace askalot {

struct BrowserKeyEvent {
    std::string_view key;   // KeyboardEvent.key: "a", "é", "Enter", "ArrowLeft", "Dead", ...
    std::string_view code;  // KeyboardEvent.code: "KeyA", "Digit1", "Numpad7", "Pause", ...
    bool shift = false;
    bool ctrl = false;
    bool alt = false;
    bool meta = false;
};

struct BrowserKeyMeaning {
    enum class Kind : uint8_t {
        Press,             // `input` is the press; the browser's own action for the key is prevented
        FullScreenToggle,  // Alt+Enter belongs to the page, as to the window
        Ignored,           // not a press of the PC keyboard (a dead key, Meta combinations): the browser's
    };
    Kind kind = Kind::Press;
    Input input{};
};

// The key and the modifiers held; nothing for what is no key of the PC (a dead key, Meta combinations).
// Ctrl and Alt together are AltGr, as some systems send it.
std::optional<PcKeyDown> pcKeyDownOf(const BrowserKeyEvent& event);

BrowserKeyMeaning meaningOfBrowserKey(const BrowserKeyEvent& event);

}  // namespace askalot
