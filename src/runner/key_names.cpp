/*
 * Translates the name between a script's angle brackets into the input it stands for. A fixed
 * table holds the keys with names of their own, while the Ctrl and Alt letters are worked out from
 * their last character. Names must match exactly, capitals included, so "enter" is not found and
 * gives an empty result, which the script parser reports as an unknown key.
 */
#include "runner/key_names.h"

#include <array>

namespace askalot {
namespace {

// One row of the table: the name as written in a script, without its brackets, and the key event
// it gives.
struct NamedKey {
    std::string_view name;
    KeyEvent event;
};

// Enter, Esc, Backspace and Tab are given by character code, while keys such as the arrows are
// given by a Key value. Shift+Tab belongs to the second kind, unlike plain Tab.
constexpr KeyEvent character(uint8_t ch) { return KeyEvent{.character = ch}; }
constexpr KeyEvent named(Key key) { return KeyEvent{.key = key}; }
constexpr KeyEvent withCtrl(Key key) { return KeyEvent{.key = key, .ctrl = true}; }

// clang-format off
constexpr std::array kNamedKeys{
    NamedKey{"Enter", character(13)},      NamedKey{"Esc", character(27)},
    NamedKey{"Backspace", character(8)},   NamedKey{"Tab", character(9)},
    NamedKey{"Shift+Tab", KeyEvent{.key = Key::Tab, .shift = true}},
    NamedKey{"Del", named(Key::Del)},      NamedKey{"Ins", named(Key::Ins)},
    NamedKey{"Home", named(Key::Home)},    NamedKey{"End", named(Key::End)},
    NamedKey{"Left", named(Key::Left)},    NamedKey{"Right", named(Key::Right)},
    NamedKey{"Up", named(Key::Up)},        NamedKey{"Down", named(Key::Down)},
    NamedKey{"PgUp", named(Key::PgUp)},    NamedKey{"PgDn", named(Key::PgDn)},
    NamedKey{"F1", named(Key::F1)},        NamedKey{"F2", named(Key::F2)},
    NamedKey{"F3", named(Key::F3)},        NamedKey{"F4", named(Key::F4)},
    NamedKey{"F5", named(Key::F5)},        NamedKey{"F6", named(Key::F6)},
    NamedKey{"F7", named(Key::F7)},        NamedKey{"F8", named(Key::F8)},
    NamedKey{"F9", named(Key::F9)},        NamedKey{"F10", named(Key::F10)},
    NamedKey{"F11", named(Key::F11)},      NamedKey{"F12", named(Key::F12)},
    NamedKey{"Shift", named(Key::Shift)},  NamedKey{"Ctrl", named(Key::Ctrl)},
    NamedKey{"Alt", named(Key::Alt)},
    NamedKey{"Ctrl+Left", withCtrl(Key::Left)},   NamedKey{"Ctrl+Right", withCtrl(Key::Right)},
    NamedKey{"Ctrl+Home", withCtrl(Key::Home)},   NamedKey{"Ctrl+End", withCtrl(Key::End)},
    NamedKey{"Ctrl+PgDn", withCtrl(Key::PgDn)},
};
// clang-format on

// "Ctrl+A" .. "Ctrl+Z" and "Alt+A" .. "Alt+Z": the prefix and one capital letter.
std::optional<char> letterAfter(std::string_view name, std::string_view prefix) {
    // The length must be exact, so "Ctrl+Left" is not taken for Ctrl with a letter.
    if (name.size() != prefix.size() + 1 || !name.starts_with(prefix)) return std::nullopt;
    const char letter = name.back();
    if (letter < 'A' || letter > 'Z') return std::nullopt;
    return letter;
}

}  // namespace

std::optional<Input> namedKey(std::string_view name) {
    // Break is a kind of input of its own and not a key event, so it cannot stand in the table.
    if (name == "Ctrl+Break") return Input{.kind = Input::Kind::Break};
    for (const NamedKey& key : kNamedKeys) {
        if (key.name == name) return Input{.key = key.event};
    }
    if (const auto letter = letterAfter(name, "Ctrl+")) {
        // Ctrl with a letter gives the control codes 1 to 26: Ctrl+A is 1 and Ctrl+Z is 26. Ctrl+M
        // has Enter's code 13, but differs from it by the ctrl flag.
        return Input{.key = KeyEvent{.character = static_cast<uint8_t>(*letter - 'A' + 1), .ctrl = true}};
    }
    if (const auto letter = letterAfter(name, "Alt+")) {
        // Alt with a letter gives no character code; the capital letter itself travels in the
        // event.
        return Input{.key = KeyEvent{.key = Key::Letter, .alt = true, .letter = *letter}};
    }
    return std::nullopt;
}

}  // namespace askalot
