#include "services/line_reader.h"

#include "services/event_pump.h"
#include "services/text_screen.h"

namespace askalot {

LineReader::LineReader(TextScreen& text, Keyboard& keyboard, EventPump& pump)
    : text_(text), pump_(pump), editor_(text, keyboard, beep_) {}

std::string LineReader::inputLine(std::string_view prompt, bool questionMark) {
    for (;;) {
        writePrompt(prompt, questionMark);
        // The checkpoint shows the screen as the user sees it while the editor waits, its cursor drawn.
        if (auto field = splitField(editor_.edit([this] { pump_.checkpoint(CheckpointEvent::Line); }))) {
            if (listener_) listener_(*field);
            return *field;
        }
        text_.lineEnd();
        text_.printText("Redo from start");
        text_.lineEnd();
    }
}

void LineReader::writePrompt(std::string_view prompt, bool questionMark) {
    // A long prompt wraps where it is instead of starting on a new row.
    for (const char ch : prompt) text_.writeCharacter(static_cast<uint8_t>(ch));
    if (questionMark) {
        text_.writeCharacter('?');
        text_.writeCharacter(' ');
    }
}

}  // namespace askalot
