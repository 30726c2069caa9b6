#pragma once
// What the page's editable element receives as presses of a PC keyboard: an on-screen keyboard's text
// (its keys come as key code 229 with the text in an input event), an input method's composed text and
// pasted text. A pure function over the input event's type and text, checked natively without a browser.

#include <string_view>
#include <vector>

#include "machine/platform.h"

namespace askalot {

struct BrowserTextInput {
    // InputEvent.inputType ("insertText", "insertLineBreak", "deleteContentBackward", "insertFromPaste", ...;
    // "insertCompositionText" while an input method composes), or "compositionend" for the text that its
    // composition ends with.
    std::string_view type;
    std::string_view data;  // the text, UTF-8
    // While composing, the composition's text as the program has it so far; an on-screen keyboard composes
    // each word, and its letters are typed as they come.
    std::string_view composedBefore = {};
};

// The presses, in order, that type the input as the PC keyboard would: a line end is Enter, a tab Tab, and
// a character what typing it gives (its code page 437 byte, or refused with the beep). A composition's
// change rubs out with Backspace what it no longer has and types what it has new. Types that type nothing
// of the PC's (a deleted word, an undo) give none.
std::vector<Input> inputsOfBrowserText(const BrowserTextInput& input);

}  // namespace askalot
