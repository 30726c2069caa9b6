#include "backends/web/web_text_input.h"

#include <array>

#include "machine/pc_keyboard.h"
#include "machine/utf8.h"

namespace askalot {

namespace {

// The types whose text is typed as it stands: typing, a suggestion taken, a paste, a drop, and the end of a
// composition (the composing text itself changes until then and is not taken).
constexpr std::array<std::string_view, 6> kTextTypes{
    "insertText", "insertReplacementText", "insertFromPaste", "insertFromDrop", "insertFromYank", "compositionend",
};

Input character(uint8_t byte) { return Input{.key = KeyEvent{.character = byte}}; }

constexpr uint8_t kEnter = 13;
constexpr uint8_t kTab = 9;
constexpr uint8_t kBackspace = 8;

void appendPressesOf(std::string_view text, std::vector<Input>& presses) {
    while (!text.empty()) {
        if (text.starts_with("\r\n")) {
            presses.push_back(character(kEnter));
            text.remove_prefix(2);
            continue;
        }
        const Utf8Char next = firstUtf8Char(text);
        if (next.length == 0) {
            // Not a character (a lone surrogate from the page): refused once, with its continuation bytes.
            presses.push_back(Input{.kind = Input::Kind::Refused});
            text.remove_prefix(1);
            while (!text.empty() && (static_cast<uint8_t>(text.front()) & 0xC0) == 0x80) text.remove_prefix(1);
            continue;
        }
        text.remove_prefix(next.length);
        if (next.codePoint == U'\n' || next.codePoint == U'\r') {
            presses.push_back(character(kEnter));
        } else if (next.codePoint == U'\t') {
            presses.push_back(character(kTab));
        } else {
            presses.push_back(inputOfTypedCharacter(next.codePoint));
        }
    }
}

}  // namespace

std::vector<Input> inputsOfBrowserText(const BrowserTextInput& input) {
    std::vector<Input> presses;
    for (const std::string_view type : kTextTypes) {
        if (input.type == type) appendPressesOf(input.data, presses);
    }
    if (input.type == "insertLineBreak" || input.type == "insertParagraph") presses.push_back(character(kEnter));
    if (input.type == "deleteContentBackward") presses.push_back(character(kBackspace));
    if (input.type == "deleteContentForward") presses.push_back(Input{.key = KeyEvent{.key = Key::Del}});
    return presses;
}

}  // namespace askalot
