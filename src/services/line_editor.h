#pragma once
// The editor of line input: the typed line on the screen, its insertion point with the cell cursor,
// overwrite and insert mode, and what every key does to them.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

#include "services/text_screen.h"

namespace askalot {

class Keyboard;
struct KeyEvent;

inline constexpr std::size_t kMaxLineLength = 255;

// Whether the key that gives this character types it into the line (32 to 255, and the control characters
// of Ctrl with A, D, O, P, Q, S, V, W, X, Y and Z).
bool typesIntoLine(uint8_t ch);

class LineEditor {
public:
    LineEditor(TextScreen& text, Keyboard& keyboard, const std::function<void()>& beep);

    // Edits a fresh line that starts at the text cursor, until Enter; then makes a line end from the row
    // of the insertion point. The typed text stays on the screen. `shown` is called once the empty line
    // stands on the screen with its cursor, before the first key is waited for.
    std::string edit(const std::function<void()>& shown = {});

private:
    struct Cell {
        int row = 0;
        int column = 0;
    };

    // Returns false when the key ends the line.
    bool apply(const KeyEvent& key);
    // Returns false, with a beep, when the line is full.
    bool type(uint8_t ch);
    void typeTab();
    void moveToPreviousWord();
    void moveToNextWord();

    // Scrolls the text area while the line, or the cell of an insertion point at its end, lies below it.
    void keepPointInTextArea();
    // Brings the screen in line with the line after a change from `before`.
    void redraw(const std::string& before);
    Cell cellOf(std::size_t index) const;
    // The insertion point on the grid; column columns + 1 when it is pending after a full row.
    Cell pointCell() const;
    void showCursor();
    void hideCursor();

    TextScreen& text_;
    Keyboard& keyboard_;
    const std::function<void()>& beep_;

    std::string line_;
    std::size_t point_ = 0;
    bool insertMode_ = false;
    // Where the line's first character goes: row and column of the cursor after the prompt (column
    // columns + 1 when the prompt filled its row). The row moves up as the text area scrolls.
    int startRow_ = 1;
    int startColumn_ = 1;
    Cell cursorCell_{};
    CellCursor cursorShape_ = CellCursor::Whole;
};

}  // namespace askalot
