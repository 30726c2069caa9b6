#pragma once
// What the page's editable element receives as presses of a PC keyboard: an on-screen keyboard's text
// (its keys come as key code 229 with the text in an input event), an input method's composed text and
// pasted text. A pure function over the input event's type and text, checked natively without a browser.

#include <string_view>
#include <vector>

#include "machine/platform.h"

namespace askalot {

struct BrowserTextInput {
    // InputEvent.inputType ("insertText", "insertLineBreak", "deleteContentBackward", "insertFromPaste", ...),
    // or "compositionend" for the text that an input method's composition ends with.
    std::string_view type;
    std::string_view data;  // the text, UTF-8
};

// The presses, in order, that type the input as the keyboard would: a line end is Enter, a tab Tab, and
// a character what typing it gives on the PC keyboard (its code page 437 byte, or refused with the beep).
// Types that are no finished typing (a composition's passing text, a deleted word) give none.
std::vector<Input> inputsOfBrowserText(const BrowserTextInput& input);

}  // namespace askalot
