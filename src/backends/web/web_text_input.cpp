#include "backends/web/web_text_input.h"

#include <algorithm>
#include <array>
#include <optional>

#include "machine/pc_keyboard.h"
#include "machine/utf8.h"

namespace askalot {

namespace {

// The types whose text is typed as it stands: typing, a suggestion taken, a paste, a drop.
constexpr std::array<std::string_view, 5> kTextTypes{
    "insertText", "insertReplacementText", "insertFromPaste", "insertFromDrop", "insertFromYank",
};

// The press of a key of the PC keyboard, pressed alone.
Input pressOfKey(PcKey key) { return meaningOfKeyDown(PcKeyDown{.key = key}).input; }

// One character of the text: its code point, or none where the bytes are no character (a lone surrogate
// from the page), and the bytes it takes with its continuation bytes.
struct TextCharacter {
    std::optional<char32_t> codePoint;
    std::size_t length;
};

TextCharacter firstCharacterOf(std::string_view text) {
    if (text.starts_with("\r\n")) return {U'\n', 2};
    const Utf8Char first = firstUtf8Char(text);
    if (first.length != 0) return {first.codePoint, first.length};
    std::size_t length = 1;
    while (length < text.size() && (static_cast<uint8_t>(text[length]) & 0xC0) == 0x80) ++length;
    return {std::nullopt, length};
}

// The press that types the character as the keyboard would: a line end is Enter, a tab Tab, any other
// character what typing it gives (what code page 437 lacks, and the other control characters, refused).
Input pressOf(std::optional<char32_t> codePoint) {
    if (codePoint == U'\n' || codePoint == U'\r') return pressOfKey(PcKey::Enter);
    if (codePoint == U'\t') return pressOfKey(PcKey::Tab);
    if (!codePoint) return Input{.kind = Input::Kind::Refused};
    return inputOfTypedCharacter(*codePoint);
}

void appendPressesOf(std::string_view text, std::vector<Input>& presses) {
    while (!text.empty()) {
        const TextCharacter next = firstCharacterOf(text);
        presses.push_back(pressOf(next.codePoint));
        text.remove_prefix(next.length);
    }
}

// A composition's text changed from `before` to `after`: what is no longer there is rubbed out with
// Backspace (one for each character it typed; a refused one typed none), then the new rest is typed.
void appendCompositionChange(std::string_view before, std::string_view after, std::vector<Input>& presses) {
    while (!before.empty() && !after.empty()) {
        const TextCharacter was = firstCharacterOf(before);
        const TextCharacter is = firstCharacterOf(after);
        if (before.substr(0, was.length) != after.substr(0, is.length)) break;
        before.remove_prefix(was.length);
        after.remove_prefix(is.length);
    }
    while (!before.empty()) {
        const TextCharacter was = firstCharacterOf(before);
        if (pressOf(was.codePoint).kind == Input::Kind::Key) presses.push_back(pressOfKey(PcKey::Backspace));
        before.remove_prefix(was.length);
    }
    appendPressesOf(after, presses);
}

}  // namespace

std::vector<Input> inputsOfBrowserText(const BrowserTextInput& input) {
    std::vector<Input> presses;
    if (std::find(kTextTypes.begin(), kTextTypes.end(), input.type) != kTextTypes.end()) {
        appendPressesOf(input.data, presses);
    }
    if (input.type == "insertCompositionText" || input.type == "compositionend") {
        appendCompositionChange(input.composedBefore, input.data, presses);
    }
    if (input.type == "insertLineBreak" || input.type == "insertParagraph") presses.push_back(pressOfKey(PcKey::Enter));
    if (input.type == "deleteContentBackward") presses.push_back(pressOfKey(PcKey::Backspace));
    if (input.type == "deleteContentForward") presses.push_back(pressOfKey(PcKey::Delete));
    return presses;
}

}  // namespace askalot
