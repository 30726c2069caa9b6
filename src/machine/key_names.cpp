/*
 * Translates between key script names and the inputs that the program receives, in both
 * directions. Both go through the same PcKeyDown descriptions and meaningOfKeyDown(), so a name
 * always stands for what that key combination gives on the keyboard. Special keys come from a
 * table, while the Ctrl and Alt letters are built by rule. namedKey() parses a name into a key and
 * translates it; nameOfKey() tries the candidates until one gives the wanted press.
 */
#include "machine/key_names.h"

#include <array>

#include "machine/pc_keyboard.h"

namespace askalot {
namespace {

struct NamedKey {
    std::string_view name;
    PcKeyDown down;
};

constexpr PcKeyDown alone(PcKey key) { return {.key = key}; }
constexpr PcKeyDown withShift(PcKey key) { return {.key = key, .held = {.shift = true}}; }
constexpr PcKeyDown withCtrl(PcKey key) { return {.key = key, .held = {.ctrl = true}}; }

// clang-format off
constexpr std::array kNamedKeys{
    NamedKey{"Enter", alone(PcKey::Enter)},         NamedKey{"Esc", alone(PcKey::Escape)},
    NamedKey{"Backspace", alone(PcKey::Backspace)}, NamedKey{"Tab", alone(PcKey::Tab)},
    NamedKey{"Shift+Tab", withShift(PcKey::Tab)},
    NamedKey{"Del", alone(PcKey::Delete)},          NamedKey{"Ins", alone(PcKey::Insert)},
    NamedKey{"Home", alone(PcKey::Home)},           NamedKey{"End", alone(PcKey::End)},
    NamedKey{"Left", alone(PcKey::Left)},           NamedKey{"Right", alone(PcKey::Right)},
    NamedKey{"Up", alone(PcKey::Up)},               NamedKey{"Down", alone(PcKey::Down)},
    NamedKey{"PgUp", alone(PcKey::PageUp)},         NamedKey{"PgDn", alone(PcKey::PageDown)},
    NamedKey{"F1", alone(PcKey::F1)},               NamedKey{"F2", alone(PcKey::F2)},
    NamedKey{"F3", alone(PcKey::F3)},               NamedKey{"F4", alone(PcKey::F4)},
    NamedKey{"F5", alone(PcKey::F5)},               NamedKey{"F6", alone(PcKey::F6)},
    NamedKey{"F7", alone(PcKey::F7)},               NamedKey{"F8", alone(PcKey::F8)},
    NamedKey{"F9", alone(PcKey::F9)},               NamedKey{"F10", alone(PcKey::F10)},
    NamedKey{"F11", alone(PcKey::F11)},             NamedKey{"F12", alone(PcKey::F12)},
    NamedKey{"Shift", alone(PcKey::Shift)},         NamedKey{"Ctrl", alone(PcKey::Ctrl)},
    NamedKey{"Alt", alone(PcKey::Alt)},
    NamedKey{"Ctrl+Left", withCtrl(PcKey::Left)},   NamedKey{"Ctrl+Right", withCtrl(PcKey::Right)},
    NamedKey{"Ctrl+Home", withCtrl(PcKey::Home)},   NamedKey{"Ctrl+End", withCtrl(PcKey::End)},
    NamedKey{"Ctrl+PgDn", withCtrl(PcKey::PageDown)},
    NamedKey{"Ctrl+Break", withCtrl(PcKey::Pause)},
};
// clang-format on

// "Ctrl+A" .. "Ctrl+Z" and "Alt+A" .. "Alt+Z": the prefix and one capital letter.
std::optional<char> letterAfter(std::string_view name, std::string_view prefix) {
    // The exact length keeps longer names such as "Ctrl+Left" from being read as letters.
    // Lower-case letters are refused.
    if (name.size() != prefix.size() + 1 || !name.starts_with(prefix)) return std::nullopt;
    const char letter = name.back();
    if (letter < 'A' || letter > 'Z') return std::nullopt;
    return letter;
}

// Gives the key to press and the modifiers to hold, not yet the program's input. The comparison is
// exact, case included.
std::optional<PcKeyDown> keyDownNamed(std::string_view name) {
    for (const NamedKey& key : kNamedKeys) {
        if (key.name == name) return key.down;
    }
    // "Ctrl+C" becomes the letter key C with Ctrl held, which meaningOfKeyDown() turns into
    // character 3.
    if (const auto letter = letterAfter(name, "Ctrl+")) return PcKeyDown{PcKey::Letter, *letter, {.ctrl = true}};
    if (const auto letter = letterAfter(name, "Alt+")) return PcKeyDown{PcKey::Letter, *letter, {.alt = true}};
    return std::nullopt;
}

}  // namespace

std::optional<Input> namedKey(std::string_view name) {
    const std::optional<PcKeyDown> down = keyDownNamed(name);
    if (!down) return std::nullopt;
    // Every name is of a key that the PC keyboard makes a press of.
    return meaningOfKeyDown(*down).input;
}

// Searches by result, since different keys can give equal inputs: Ctrl+Enter and Ctrl+M both give
// character 13 with the Ctrl flag, so either is named "Ctrl+M".
std::optional<std::string> nameOfKey(const Input& input) {
    const auto named = [&](const PcKeyDown& down) {
        const Input press = meaningOfKeyDown(down).input;
        // The kind must match as well, because a Break carries a default key event. Comparing the
        // whole event includes the modifier flags, so Shift+F1 is not mistaken for F1 and has no
        // name.
        return press.kind == input.kind && press.key == input.key;
    };
    for (const NamedKey& key : kNamedKeys) {
        if (named(key.down)) return std::string(key.name);
    }
    // At most one letter and modifier can match, since Ctrl letters differ in character and Alt
    // letters in `letter`.
    for (char letter = 'A'; letter <= 'Z'; ++letter) {
        if (named({PcKey::Letter, letter, {.ctrl = true}})) return std::string("Ctrl+") + letter;
        if (named({PcKey::Letter, letter, {.alt = true}})) return std::string("Alt+") + letter;
    }
    return std::nullopt;
}

}  // namespace askalot
