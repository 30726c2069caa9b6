/*
 * Decides what a key going down, or a piece of typed text, means to the program.
 * meaningOfKeyDown() settles Break and the full-screen toggle first, then the keys with fixed
 * characters, then the character keys, and last the named keys. A character key without a Ctrl or
 * Alt combination is only reported as Typed; its character is expected through
 * inputOfTypedCharacter() or inputsOfTypedText(). Nothing here keeps state, so the caller must
 * supply the held modifiers with each key.
 */
#include "machine/pc_keyboard.h"

#include <array>
#include <optional>

#include "machine/code_page_437.h"
#include "machine/utf8.h"

namespace askalot {
namespace {

// Pairs a key of the keyboard with the program's name for it; the table holds only keys that give
// no character.
struct NamedKey {
    PcKey pc;
    Key key;
};

// clang-format off
constexpr std::array kNamedKeys{
    NamedKey{PcKey::F1, Key::F1},         NamedKey{PcKey::F2, Key::F2},         NamedKey{PcKey::F3, Key::F3},
    NamedKey{PcKey::F4, Key::F4},         NamedKey{PcKey::F5, Key::F5},         NamedKey{PcKey::F6, Key::F6},
    NamedKey{PcKey::F7, Key::F7},         NamedKey{PcKey::F8, Key::F8},         NamedKey{PcKey::F9, Key::F9},
    NamedKey{PcKey::F10, Key::F10},       NamedKey{PcKey::F11, Key::F11},       NamedKey{PcKey::F12, Key::F12},
    NamedKey{PcKey::Left, Key::Left},     NamedKey{PcKey::Right, Key::Right},   NamedKey{PcKey::Up, Key::Up},
    NamedKey{PcKey::Down, Key::Down},     NamedKey{PcKey::Home, Key::Home},     NamedKey{PcKey::End, Key::End},
    NamedKey{PcKey::Insert, Key::Ins},    NamedKey{PcKey::Delete, Key::Del},    NamedKey{PcKey::PageUp, Key::PgUp},
    NamedKey{PcKey::PageDown, Key::PgDn}, NamedKey{PcKey::Shift, Key::Shift},   NamedKey{PcKey::Ctrl, Key::Ctrl},
    NamedKey{PcKey::Alt, Key::Alt},
};
// clang-format on

struct ControlPunctuation {
    PcKey pc;
    uint8_t character;
};
constexpr std::array kControlPunctuation{
    ControlPunctuation{PcKey::LeftBracket, 27},  ControlPunctuation{PcKey::Backslash, 28},
    ControlPunctuation{PcKey::RightBracket, 29}, ControlPunctuation{PcKey::Digit6, 30},
    ControlPunctuation{PcKey::Minus, 31},
};

std::optional<Key> namedKeyOf(PcKey pc) {
    for (const NamedKey& entry : kNamedKeys) {
        if (entry.pc == pc) return entry.key;
    }
    return std::nullopt;
}

std::optional<uint8_t> controlPunctuationOf(PcKey pc) {
    for (const ControlPunctuation& entry : kControlPunctuation) {
        if (entry.pc == pc) return entry.character;
    }
    return std::nullopt;
}

// AltGr also sets `alt`, so the flag alone would turn AltGr characters into Alt combinations.
bool altCombines(const PcModifiers& held) { return held.alt && held.altGr == AltGr::None; }
// Only the CtrlAlt form of AltGr explains away a held Ctrl. With the RightAlt form, Ctrl was
// really pressed and still combines.
bool ctrlCombines(const PcModifiers& held) { return held.ctrl && held.altGr != AltGr::CtrlAlt; }

PcKeyMeaning press(KeyEvent event) { return {PcKeyMeaning::Kind::Press, Input{.key = event}}; }

PcKeyMeaning character(KeyEvent event, uint8_t ch) {
    event.character = ch;
    return press(event);
}

// A key that types a character, with Ctrl or Alt making a combination of it.
PcKeyMeaning meaningOfCombination(const PcKeyDown& down, KeyEvent event) {
    // The caller has ruled out plain typing, so when Alt does not combine, Ctrl does. Alt wins
    // when both are held.
    const bool alt = altCombines(down.held);
    if (down.key == PcKey::Letter) {
        // Ctrl+A gives 1 and Ctrl+Z gives 26.
        if (!alt) return character(event, static_cast<uint8_t>(down.letter - 'A' + 1));
        event.key = Key::Letter;
        event.letter = down.letter;
        return press(event);
    }
    // Ctrl+[ gives 27, but Alt+[ or Ctrl+Alt+[ falls through to Key::Other.
    if (const auto ch = controlPunctuationOf(down.key); ch && !alt) return character(event, *ch);
    event.key = Key::Other;
    return press(event);
}

}  // namespace

bool typesCharacter(const PcModifiers& held) { return !altCombines(held) && !ctrlCombines(held); }

PcKeyMeaning meaningOfKeyDown(const PcKeyDown& down) {
    KeyEvent event{.shift = down.held.shift, .ctrl = down.held.ctrl, .alt = down.held.alt};
    // Ctrl+Break is Ctrl+Pause; keyboards without Pause have Scroll Lock.
    if (down.held.ctrl && (down.key == PcKey::Pause || down.key == PcKey::ScrollLock)) {
        // The key event stays at its defaults, so other held modifiers make no difference to a
        // Break.
        return {PcKeyMeaning::Kind::Press, Input{.kind = Input::Kind::Break}};
    }
    // Must precede the switch, where Enter would give character 13 whatever is held.
    if (down.key == PcKey::Enter && down.held.alt) return {PcKeyMeaning::Kind::FullScreenToggle, {}};

    switch (down.key) {
        case PcKey::Enter: return character(event, 13);
        case PcKey::Escape: return character(event, 27);
        case PcKey::Backspace: return character(event, 8);
        case PcKey::Tab:
            // Shift+Tab is told apart by name, as the character 9 belongs to the plain key.
            if (!event.shift) return character(event, 9);
            event.key = Key::Tab;
            return press(event);
        case PcKey::Letter:
        case PcKey::LeftBracket:
        case PcKey::Backslash:
        case PcKey::RightBracket:
        case PcKey::Digit6:
        case PcKey::Minus:
        case PcKey::Character:
            // AltGr sent as Ctrl and Alt together counts as typing here, despite both flags being
            // set.
            if (typesCharacter(down.held)) return {PcKeyMeaning::Kind::Typed, {}};
            return meaningOfCombination(down, event);
        default: break;
    }
    // Shift, Ctrl and Alt stay as flags on these keys: Shift+Left is Key::Left with `shift` set.
    if (const auto named = namedKeyOf(down.key)) {
        event.key = *named;
        // A modifier pressed alone: its own flag is the key itself.
        if (*named == Key::Shift) event.shift = false;
        if (*named == Key::Ctrl) event.ctrl = false;
        if (*named == Key::Alt) event.alt = false;
        return press(event);
    }
    event.key = Key::Other;  // Pause and Scroll Lock without Ctrl, Caps Lock, Num Lock, ...
    return press(event);
}

Input inputOfTypedCharacter(char32_t codePoint) {
    const std::optional<uint8_t> byte = codePage437Of(codePoint);
    // An e with an acute accent becomes byte 130; a character whose byte is below 32 is refused
    // like one with no byte.
    if (!byte || *byte < 32) return Input{.kind = Input::Kind::Refused};
    return Input{.key = KeyEvent{.character = *byte}};
}

std::vector<Input> inputsOfTypedText(std::string_view utf8) {
    std::vector<Input> inputs;
    for (std::size_t i = 0; i < utf8.size();) {
        const Utf8Char next = firstUtf8Char(utf8.substr(i));
        // Each byte of a malformed sequence stands for U+FFFD, which code page 437 lacks.
        const char32_t point = next.length != 0 ? next.codePoint : U'\uFFFD';
        // Advances before the control-character test, whose `continue` would otherwise repeat
        // forever. A length of 0 marks a malformed sequence, and stepping one byte lets decoding
        // resume at the next.
        i += next.length != 0 ? next.length : 1;
        // A line break or tab in the text is skipped without a refusal, so "a\nb" gives two
        // inputs.
        if (point < U' ' || point == 0x7F) continue;
        inputs.push_back(inputOfTypedCharacter(point));
    }
    return inputs;
}

}  // namespace askalot
