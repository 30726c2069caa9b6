#pragma once
// Line input: the prompt, the line editor with its keys, and the field rules with "Redo from start".

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "services/line_editor.h"

namespace askalot {

class TextScreen;
class EventPump;
class Keyboard;

class LineReader {
public:
    static constexpr std::size_t kMaxLength = kMaxLineLength;

    LineReader(TextScreen& text, Keyboard& keyboard, EventPump& pump);
    // The editor holds on to this reader's beep.
    LineReader(const LineReader&) = delete;
    LineReader& operator=(const LineReader&) = delete;

    void setBeep(std::function<void()> beep) { beep_ = std::move(beep); }
    // Told every field that inputLine returns: the run checkers of the tests and the fuzzer learn from it
    // what was entered, without reading the records they check.
    void setFieldListener(std::function<void(std::string_view field)> listener) { listener_ = std::move(listener); }

    // Asks until the typed line keeps the field rules and returns its field; the cursor is then at
    // column 1 of the row below the typed line.
    std::string inputLine(std::string_view prompt, bool questionMark);

private:
    void writePrompt(std::string_view prompt, bool questionMark);

    TextScreen& text_;
    EventPump& pump_;
    std::function<void()> beep_;
    std::function<void(std::string_view)> listener_;
    LineEditor editor_;
};

// The field rules: the one field of a typed line, or nothing when the line breaks them.
std::optional<std::string> splitField(std::string_view line);

}  // namespace askalot
