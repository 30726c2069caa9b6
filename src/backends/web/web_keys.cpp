#include "backends/web/web_keys.h"

#include <array>
#include <optional>

#include "machine/code_page_437.h"
#include "machine/utf8.h"

namespace askalot {

namespace {

struct NamedKey {
    std::string_view name;
    Key key;
};

// KeyboardEvent.key names of the keys that type nothing. The keypad's cursor keys without Num Lock come
// under the same names; its 5 is "Clear".
constexpr std::array kNamedKeys{
    NamedKey{"F1", Key::F1},          NamedKey{"F2", Key::F2},
    NamedKey{"F3", Key::F3},          NamedKey{"F4", Key::F4},
    NamedKey{"F5", Key::F5},          NamedKey{"F6", Key::F6},
    NamedKey{"F7", Key::F7},          NamedKey{"F8", Key::F8},
    NamedKey{"F9", Key::F9},          NamedKey{"F10", Key::F10},
    NamedKey{"F11", Key::F11},        NamedKey{"F12", Key::F12},
    NamedKey{"ArrowLeft", Key::Left}, NamedKey{"ArrowRight", Key::Right},
    NamedKey{"ArrowUp", Key::Up},     NamedKey{"ArrowDown", Key::Down},
    NamedKey{"Home", Key::Home},      NamedKey{"End", Key::End},
    NamedKey{"Insert", Key::Ins},     NamedKey{"Delete", Key::Del},
    NamedKey{"PageUp", Key::PgUp},    NamedKey{"PageDown", Key::PgDn},
    NamedKey{"Shift", Key::Shift},    NamedKey{"Control", Key::Ctrl},
    NamedKey{"Alt", Key::Alt},        NamedKey{"AltGraph", Key::Alt},
};

// Ctrl with these gives the control characters 27 to 31, as on a PC keyboard.
struct ControlPunctuation {
    std::string_view code;
    uint8_t character;
};
constexpr std::array kControlPunctuation{
    ControlPunctuation{"BracketLeft", 27}, ControlPunctuation{"Backslash", 28}, ControlPunctuation{"BracketRight", 29},
    ControlPunctuation{"Digit6", 30},      ControlPunctuation{"Minus", 31},
};

// Names the browser gives to what is no key press of a PC keyboard, or whose result comes later.
constexpr std::array<std::string_view, 5> kIgnoredNames{"Dead", "Process", "Unidentified", "Compose", "Meta"};

// The one character of a character key's `key`, or nothing when it is a key name (or malformed).
std::optional<char32_t> onlyCodePoint(std::string_view text) {
    const Utf8Char first = firstUtf8Char(text);
    if (first.length == 0 || first.length != text.size()) return std::nullopt;
    return first.codePoint;
}

// The letter of a letter key: from the layout, or where the layout has no Latin letters, from the key's
// place on the keyboard.
std::optional<char> letterOf(std::optional<char32_t> typed, std::string_view code) {
    if (typed && *typed >= U'a' && *typed <= U'z') return static_cast<char>('A' + (*typed - U'a'));
    if (typed && *typed >= U'A' && *typed <= U'Z') return static_cast<char>(*typed);
    const bool latin = typed && *typed < 0x80;
    if (!latin && code.size() == 4 && code.starts_with("Key") && code[3] >= 'A' && code[3] <= 'Z') return code[3];
    return std::nullopt;
}

BrowserKeyMeaning press(KeyEvent event) { return {BrowserKeyMeaning::Kind::Press, Input{.key = event}}; }

BrowserKeyMeaning ignored() { return {BrowserKeyMeaning::Kind::Ignored, {}}; }

// A key that types a character, with Ctrl or Alt (alone, not both: AltGr on some systems) held.
BrowserKeyMeaning meaningOfCombination(std::optional<char32_t> typed, std::string_view code, KeyEvent event) {
    if (const auto letter = letterOf(typed, code)) {
        if (event.alt) {
            event.key = Key::Letter;
            event.letter = *letter;
        } else {
            event.character = static_cast<uint8_t>(*letter - 'A' + 1);
        }
        return press(event);
    }
    if (event.ctrl) {
        for (const auto& entry : kControlPunctuation) {
            if (entry.code == code) {
                event.character = entry.character;
                return press(event);
            }
        }
    }
    event.key = Key::Other;
    return press(event);
}

}  // namespace

BrowserKeyMeaning meaningOfBrowserKey(const BrowserKeyEvent& browser) {
    // The system's and the browser's own keys (Cmd, the Windows key) are none of the PC's.
    if (browser.meta) return ignored();
    for (const std::string_view name : kIgnoredNames) {
        if (browser.key == name) return ignored();
    }
    KeyEvent event{.shift = browser.shift, .ctrl = browser.ctrl, .alt = browser.alt};

    // Ctrl+Break is Ctrl+Pause, which some systems name "Cancel"; keyboards without Pause have Scroll Lock.
    if (browser.ctrl && (browser.code == "Pause" || browser.code == "ScrollLock" || browser.key == "Cancel")) {
        return {BrowserKeyMeaning::Kind::Press, Input{.kind = Input::Kind::Break}};
    }
    if (browser.key == "Enter" && browser.alt) return {BrowserKeyMeaning::Kind::FullScreenToggle, {}};

    if (browser.key == "Enter") {
        event.character = 13;
        return press(event);
    }
    if (browser.key == "Escape") {
        event.character = 27;
        return press(event);
    }
    if (browser.key == "Backspace") {
        event.character = 8;
        return press(event);
    }
    if (browser.key == "Tab") {
        if (event.shift) {
            event.key = Key::Tab;
        } else {
            event.character = 9;
        }
        return press(event);
    }
    for (const auto& named : kNamedKeys) {
        if (named.name != browser.key) continue;
        event.key = named.key;
        // A modifier pressed alone: its own flag is the key itself.
        if (named.key == Key::Shift) event.shift = false;
        if (named.key == Key::Ctrl) event.ctrl = false;
        if (named.key == Key::Alt) event.alt = false;
        return press(event);
    }

    const std::optional<char32_t> typed = onlyCodePoint(browser.key);
    // Ctrl and Alt together are AltGr on some systems: what it types is a character like any other.
    const bool altGraph = browser.ctrl && browser.alt;
    if (!altGraph && (browser.ctrl || browser.alt)) return meaningOfCombination(typed, browser.code, event);
    if (!typed) {
        event.key = Key::Other;  // Caps Lock, Num Lock, Print Screen, the keypad's 5, F13, ...
        return press(event);
    }
    const std::optional<uint8_t> byte = codePage437Of(*typed);
    // The bytes below 32 show symbols on the screen, but no key types them.
    if (!byte || *byte < 32) return {BrowserKeyMeaning::Kind::Press, Input{.kind = Input::Kind::Refused}};
    // A character says it all, as the window's text events do.
    return press(KeyEvent{.character = *byte});
}

}  // namespace askalot
