#include "services/line_editor.h"

#include <algorithm>

#include "services/keyboard.h"

namespace askalot {

namespace {

// clang-format off
enum class Action : uint8_t {
    Type, Accept, Backspace, Delete, Left, Right, Home, End, WordLeft, WordRight, DeleteToEnd, DeleteLine,
    ToggleInsert, Tab, ToggleKeyLine, Stop, InsertModeOff, Beep, Ignore,
};
// clang-format on

constexpr std::size_t kTabWidth = 8;

// The control characters that Ctrl with a letter gives and the editor keys they stand for.
Action controlAction(uint8_t ch) {
    // clang-format off
    switch (ch) {
        case 13: return Action::Accept;         // Enter, Ctrl+M
        case 8: return Action::Backspace;       // Ctrl+H
        case 29: return Action::Left;           // Ctrl+]
        case 28: return Action::Right;          // Ctrl+backslash
        case 11: return Action::Home;           // Ctrl+K
        case 14: return Action::End;            // Ctrl+N
        case 2: return Action::WordLeft;        // Ctrl+B
        case 6: return Action::WordRight;       // Ctrl+F
        case 5: return Action::DeleteToEnd;     // Ctrl+E
        case 27: case 21: return Action::DeleteLine;  // Esc, Ctrl+U
        case 18: return Action::ToggleInsert;   // Ctrl+R
        case 9: return Action::Tab;             // Tab, Ctrl+I
        case 20: return Action::ToggleKeyLine;  // Ctrl+T
        case 3: return Action::Stop;            // Ctrl+C
        case 10: return Action::InsertModeOff;  // Ctrl+J: nothing else
        case 7: case 12: return Action::Beep;   // Ctrl+G, Ctrl+L
        // Ctrl with A, D, O, P, Q, S, V, W, X, Y or Z types its control character.
        case 1: case 4: case 15: case 16: case 17: case 19: case 22: case 23: case 24: case 25: case 26:
            return Action::Type;
        default: return Action::Ignore;
    }
}

Action actionFor(const KeyEvent& key) {
    if (key.character >= 32) return Action::Type;
    if (key.character != 0) return controlAction(key.character);
    switch (key.key) {
        case Key::Del: return Action::Delete;
        case Key::Ins: return Action::ToggleInsert;
        case Key::Home: return key.ctrl ? Action::Beep : Action::Home;
        case Key::End: return key.ctrl ? Action::DeleteToEnd : Action::End;
        case Key::Left: return key.ctrl ? Action::WordLeft : Action::Left;
        case Key::Right: return key.ctrl ? Action::WordRight : Action::Right;
        case Key::Up: case Key::Down: case Key::PgUp: case Key::PgDn: case Key::Tab: case Key::Letter:
            return Action::Beep;
        default: break;
    }
    if (key.key >= Key::F1 && key.key <= Key::F12) {
        // Their labels are empty; with Shift, Ctrl or Alt they are keys the editor refuses.
        return key.shift || key.ctrl || key.alt ? Action::Beep : Action::Ignore;
    }
    return Action::Ignore;
}

bool endsInsertMode(Action action) {
    switch (action) {
        case Action::Left: case Action::Right: case Action::Home: case Action::End: case Action::WordLeft:
        case Action::WordRight: case Action::DeleteToEnd: case Action::DeleteLine: case Action::InsertModeOff:
            return true;
        default:
            return false;
    }
}

bool isWordCharacter(char ch) {
    return (ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z') || (ch >= '0' && ch <= '9');
}

}  // namespace

bool typesIntoLine(uint8_t ch) { return ch >= 32 || controlAction(ch) == Action::Type; }

LineEditor::LineEditor(TextScreen& text, Keyboard& keyboard, const std::function<void()>& beep)
    : text_(text), keyboard_(keyboard), beep_(beep) {}

std::string LineEditor::edit(const std::function<void()>& shown) {
    line_.clear();
    point_ = 0;
    insertMode_ = false;
    startRow_ = text_.cursorRow();
    startColumn_ = text_.cursorColumn();
    keepPointInTextArea();
    showCursor();
    if (shown) shown();
    for (;;) {
        const KeyEvent key = keyboard_.nextKeyOrBreak();
        hideCursor();
        const std::string before = line_;
        const bool editing = apply(key);
        redraw(before);
        if (!editing) break;
        showCursor();
    }
    const Cell point = pointCell();
    text_.setCursor(point.row, point.column);
    text_.lineEnd();
    return line_;
}

bool LineEditor::apply(const KeyEvent& key) {
    const Action action = actionFor(key);
    if (endsInsertMode(action)) insertMode_ = false;
    switch (action) {
        case Action::Type: type(key.character); break;
        case Action::Accept: return false;
        case Action::Backspace:
            // At the start of the line it deletes the character at the insertion point.
            if (point_ > 0) {
                line_.erase(--point_, 1);
            } else if (!line_.empty()) {
                line_.erase(0, 1);
            }
            break;
        case Action::Delete:
            if (point_ < line_.size()) line_.erase(point_, 1);
            break;
        case Action::Left:
            if (point_ > 0) --point_;
            break;
        case Action::Right:
            if (point_ < line_.size()) {
                ++point_;
            } else {
                type(' ');
            }
            break;
        case Action::Home: point_ = 0; break;
        case Action::End: point_ = line_.size(); break;
        case Action::WordLeft: moveToPreviousWord(); break;
        case Action::WordRight: moveToNextWord(); break;
        case Action::DeleteToEnd: line_.erase(point_); break;
        case Action::DeleteLine:
            line_.clear();
            point_ = 0;
            break;
        case Action::ToggleInsert: insertMode_ = !insertMode_; break;
        case Action::Tab: typeTab(); break;
        case Action::ToggleKeyLine: text_.toggleKeyLine(); break;
        case Action::Stop: {
            // The break message starts at the insertion point.
            const Cell point = pointCell();
            text_.setCursor(point.row, point.column);
            keyboard_.stopForBreak();
            break;
        }
        case Action::Beep:
            if (beep_) beep_();
            break;
        case Action::InsertModeOff: case Action::Ignore: break;
    }
    // clang-format on
    return true;
}

bool LineEditor::type(uint8_t ch) {
    const bool lengthens = insertMode_ || point_ == line_.size();
    if (lengthens && line_.size() >= kMaxLineLength) {
        if (beep_) beep_();
        return false;
    }
    if (lengthens) {
        line_.insert(point_, 1, static_cast<char>(ch));
    } else {
        line_[point_] = static_cast<char>(ch);
    }
    ++point_;
    return true;
}

void LineEditor::typeTab() {
    // Tab stops count from the start of the line, not from the screen column.
    do {
        if (!type(' ')) return;
    } while (point_ % kTabWidth != 0);
}

void LineEditor::moveToPreviousWord() {
    while (point_ > 0 && !isWordCharacter(line_[point_ - 1])) --point_;
    while (point_ > 0 && isWordCharacter(line_[point_ - 1])) --point_;
}

void LineEditor::moveToNextWord() {
    while (point_ < line_.size() && isWordCharacter(line_[point_])) ++point_;
    while (point_ < line_.size() && !isWordCharacter(line_[point_])) ++point_;
}

void LineEditor::keepPointInTextArea() {
    // Text that reaches below the text area scrolls it, as printing does; the line moves up with it. So
    // does the cell where the next character goes, at the end of a line that fills the last text row.
    const int lastTextRow = std::max(text_.rows() - 1, 1);
    const auto lowestRow = [this] {
        if (point_ == line_.size()) return cellOf(point_).row;
        return cellOf(line_.size() - 1).row;
    };
    while (lowestRow() > lastTextRow) {
        text_.scrollTextArea();
        --startRow_;
    }
}

void LineEditor::redraw(const std::string& before) {
    keepPointInTextArea();
    const std::size_t extent = std::max(before.size(), line_.size());
    for (std::size_t i = 0; i < extent; ++i) {
        const Cell cell = cellOf(i);
        if (i >= line_.size()) {
            text_.drawCell(cell.row, cell.column, ' ');
        } else if (i >= before.size() || before[i] != line_[i]) {
            text_.drawCell(cell.row, cell.column, static_cast<uint8_t>(line_[i]));
        }
    }
}

LineEditor::Cell LineEditor::cellOf(std::size_t index) const {
    const int columns = text_.columns();
    const int offset = startColumn_ - 1 + static_cast<int>(index);
    return {startRow_ + offset / columns, offset % columns + 1};
}

LineEditor::Cell LineEditor::pointCell() const {
    const int columns = text_.columns();
    const int offset = startColumn_ - 1 + static_cast<int>(point_);
    // At the end of a line that fills its row the cursor is pending, as after printing.
    if (point_ == line_.size() && offset > 0 && offset % columns == 0) {
        return {startRow_ + offset / columns - 1, columns + 1};
    }
    return cellOf(point_);
}

void LineEditor::showCursor() {
    const Cell point = pointCell();
    text_.setCursor(point.row, point.column);
    // A pending cursor is shown where the next character goes: column 1 of the next row.
    cursorCell_ = point.column <= text_.columns() ? point : cellOf(point_);
    cursorShape_ = insertMode_ ? CellCursor::LowerHalf : CellCursor::Whole;
    text_.invertCell(cursorCell_.row, cursorCell_.column, cursorShape_);
    text_.showTypedLine(TypedLine{.text = line_, .point = point_, .insertMode = insertMode_});
}

void LineEditor::hideCursor() {
    text_.invertCell(cursorCell_.row, cursorCell_.column, cursorShape_);
    text_.showTypedLine(std::nullopt);
}

}  // namespace askalot
