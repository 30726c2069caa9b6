#pragma once
// Line input: the prompt, the line editor with its keys, and the field rules with "Redo from start".

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace askalot {

class TextScreen;
class Keyboard;
class Platform;

class LineReader {
public:
    static constexpr std::size_t kMaxLength = 255;

    LineReader(TextScreen& text, Keyboard& keyboard);

    void setBeep(std::function<void()> beep) { beep_ = std::move(beep); }

    std::string inputLine(std::string_view prompt, bool questionMark);

private:
    std::string editLine();

    TextScreen& text_;
    Keyboard& keyboard_;
    std::function<void()> beep_;
};

// The field rules: the one field of a typed line, or nothing when the line breaks them.
std::optional<std::string> splitField(std::string_view line);

}  // namespace askalot
