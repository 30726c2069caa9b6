#include "backends/web/key_script_writer.h"

#include <chrono>

#include "machine/code_page_437.h"
#include "machine/key_names.h"
#include "machine/utf8.h"

namespace askalot {

namespace {

std::string bracketed(const std::string& name) { return "<" + name + ">"; }

std::optional<std::string> characterForm(uint8_t ch) {
    if (ch == 13) return "\n";
    if (ch == '<') return "<<";
    if (ch >= 32 && ch <= 126) return std::string(1, static_cast<char>(ch));
    if (ch >= 128) {
        std::string text;
        appendUtf8(text, unicodeOf(ch));
        return text;
    }
    // A character says it all to the program, whichever key gave it: Backspace or Ctrl+H, Esc, Ctrl+A.
    for (const KeyEvent named : {KeyEvent{.character = ch}, KeyEvent{.character = ch, .ctrl = true}}) {
        if (const auto name = nameOfKey(Input{.key = named})) return bracketed(*name);
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::string> scriptFormOf(const Input& input) {
    if (input.kind == Input::Kind::Refused) return std::string();
    const KeyEvent& key = input.key;
    if (input.kind == Input::Kind::Key && key.character != 0) return characterForm(key.character);
    if (const auto name = nameOfKey(input)) return bracketed(*name);
    // The program reads Ctrl with Home, End, Left and Right, and refuses a function key with any modifier
    // as it refuses Up: a beep, and no character for a key read.
    if (key.key >= Key::F1 && key.key <= Key::F12) return bracketed("Up");
    if (key.key == Key::Letter)
        return bracketed(*nameOfKey(Input{.key = {.key = Key::Letter, .alt = true, .letter = key.letter}}));
    if (key.key == Key::Tab) return bracketed("Shift+Tab");
    // Any other key without a character only ends a sleep, as a modifier alone does.
    if (key.key == Key::Other) return bracketed("Shift");
    const bool ctrlCounts =
        key.key == Key::Home || key.key == Key::End || key.key == Key::Left || key.key == Key::Right;
    if (const auto name = nameOfKey(Input{.key = {.key = key.key, .ctrl = ctrlCounts && key.ctrl}})) {
        return bracketed(*name);
    }
    return std::nullopt;
}

std::string KeyScriptWriter::write(const Input& input, Time time, bool atKeyWait) {
    const std::optional<std::string> form = scriptFormOf(input);
    if (!form) ++unwritten_;
    if (!form || form->empty()) return {};
    if (atKeyWait) {
        lastPress_ = time;
        return *form;
    }
    const auto wait = std::max<long>(0, std::chrono::round<std::chrono::milliseconds>(time - lastPress_).count());
    lastPress_ += std::chrono::milliseconds(wait);
    return "<wait " + std::to_string(wait) + ">" + *form;
}

}  // namespace askalot
