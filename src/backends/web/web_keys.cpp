#include "backends/web/web_keys.h"

#include <array>

#include "machine/utf8.h"

namespace askalot {

namespace {

struct KeyName {
    std::string_view name;
    PcKey pc;
};

// KeyboardEvent.key names of the keys that type nothing. The keypad's cursor keys without Num Lock come
// under the same names; its 5 is "Clear".
constexpr std::array kNamedKeys{
    KeyName{"Enter", PcKey::Enter},
    KeyName{"Escape", PcKey::Escape},
    KeyName{"Backspace", PcKey::Backspace},
    KeyName{"Tab", PcKey::Tab},
    KeyName{"F1", PcKey::F1},
    KeyName{"F2", PcKey::F2},
    KeyName{"F3", PcKey::F3},
    KeyName{"F4", PcKey::F4},
    KeyName{"F5", PcKey::F5},
    KeyName{"F6", PcKey::F6},
    KeyName{"F7", PcKey::F7},
    KeyName{"F8", PcKey::F8},
    KeyName{"F9", PcKey::F9},
    KeyName{"F10", PcKey::F10},
    KeyName{"F11", PcKey::F11},
    KeyName{"F12", PcKey::F12},
    KeyName{"ArrowLeft", PcKey::Left},
    KeyName{"ArrowRight", PcKey::Right},
    KeyName{"ArrowUp", PcKey::Up},
    KeyName{"ArrowDown", PcKey::Down},
    KeyName{"Home", PcKey::Home},
    KeyName{"End", PcKey::End},
    KeyName{"Insert", PcKey::Insert},
    KeyName{"Delete", PcKey::Delete},
    KeyName{"PageUp", PcKey::PageUp},
    KeyName{"PageDown", PcKey::PageDown},
    KeyName{"Shift", PcKey::Shift},
    KeyName{"Control", PcKey::Ctrl},
    KeyName{"Alt", PcKey::Alt},
    KeyName{"AltGraph", PcKey::Alt},
};

// KeyboardEvent.code places of the keys that Ctrl makes control characters.
constexpr std::array kControlPunctuation{
    KeyName{"BracketLeft", PcKey::LeftBracket},
    KeyName{"Backslash", PcKey::Backslash},
    KeyName{"BracketRight", PcKey::RightBracket},
    KeyName{"Digit6", PcKey::Digit6},
    KeyName{"Minus", PcKey::Minus},
};

// Names the browser gives to what is no key press of a PC keyboard, or whose result comes later.
constexpr std::array<std::string_view, 5> kIgnoredNames{"Dead", "Process", "Unidentified", "Compose", "Meta"};

template <typename Table>
std::optional<PcKey> lookUp(const Table& table, std::string_view name) {
    for (const KeyName& entry : table) {
        if (entry.name == name) return entry.pc;
    }
    return std::nullopt;
}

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

bool isIgnored(const BrowserKeyEvent& browser) {
    // The system's and the browser's own keys (Cmd, the Windows key) are none of the PC's.
    if (browser.meta) return true;
    for (const std::string_view name : kIgnoredNames) {
        if (browser.key == name) return true;
    }
    return false;
}

}  // namespace

std::optional<PcKeyDown> pcKeyDownOf(const BrowserKeyEvent& browser) {
    if (isIgnored(browser)) return std::nullopt;
    const PcModifiers held{.shift = browser.shift,
                           .ctrl = browser.ctrl,
                           .alt = browser.alt,
                           .altGr = browser.ctrl && browser.alt ? AltGr::CtrlAlt : AltGr::None};
    // Pause, which some systems name "Cancel" under Ctrl, and Scroll Lock by their place.
    if (browser.code == "Pause" || browser.key == "Cancel") return PcKeyDown{PcKey::Pause, 0, held};
    if (browser.code == "ScrollLock") return PcKeyDown{PcKey::ScrollLock, 0, held};
    if (const auto named = lookUp(kNamedKeys, browser.key)) return PcKeyDown{*named, 0, held};
    const std::optional<char32_t> typed = onlyCodePoint(browser.key);
    if (const auto letter = letterOf(typed, browser.code)) return PcKeyDown{PcKey::Letter, *letter, held};
    if (const auto punctuation = lookUp(kControlPunctuation, browser.code)) return PcKeyDown{*punctuation, 0, held};
    // Caps Lock, Num Lock, Print Screen, the keypad's 5, F13, ...
    return PcKeyDown{typed ? PcKey::Character : PcKey::Other, 0, held};
}

BrowserKeyMeaning meaningOfBrowserKey(const BrowserKeyEvent& browser) {
    const std::optional<PcKeyDown> down = pcKeyDownOf(browser);
    if (!down) return {BrowserKeyMeaning::Kind::Ignored, {}};
    const PcKeyMeaning meaning = meaningOfKeyDown(*down);
    switch (meaning.kind) {
        case PcKeyMeaning::Kind::Press: return {BrowserKeyMeaning::Kind::Press, meaning.input};
        case PcKeyMeaning::Kind::FullScreenToggle: return {BrowserKeyMeaning::Kind::FullScreenToggle, {}};
        case PcKeyMeaning::Kind::Typed: break;
    }
    // The key event carries what the layout typed; a key whose `key` is no one character types nothing.
    const std::optional<char32_t> typed = onlyCodePoint(browser.key);
    if (!typed) {
        const KeyEvent other{.key = Key::Other, .shift = browser.shift, .ctrl = browser.ctrl, .alt = browser.alt};
        return {BrowserKeyMeaning::Kind::Press, Input{.key = other}};
    }
    return {BrowserKeyMeaning::Kind::Press, inputOfTypedCharacter(*typed)};
}

}  // namespace askalot
