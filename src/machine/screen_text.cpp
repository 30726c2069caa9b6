/*
 * Keeps a grid of code page 437 bytes and, beside it, a log of printed lines. A character given to
 * print goes to both, while setCell, clearRow and scrollUp touch the grid alone. A log line grows
 * until endPrintedLine closes it, as reset and clear do first, and the next print then starts
 * another. Bytes become UTF-8 only on the way out, in rowText and utf8OfCodePage437. One call may
 * raise the version more than once.
 */
#include "machine/screen_text.h"

#include <algorithm>
#include <utility>

#include "machine/code_page_437.h"

namespace askalot {

namespace {

constexpr uint8_t kBlank = ' ';

// U+00E9 takes the two-byte form C3 A9, and U+2592 the three-byte form E2 96 92.
void appendUtf8(std::string& out, char32_t codePoint) {
    if (codePoint < 0x80) {
        out += static_cast<char>(codePoint);
    } else if (codePoint < 0x800) {
        out += static_cast<char>(0xC0 | (codePoint >> 6));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else {
        // Code page 437 shows nothing beyond the basic plane.
        out += static_cast<char>(0xE0 | (codePoint >> 12));
        out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    }
}

bool onlyBlanks(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char ch) { return ch == ' ' || ch == '\0'; });
}

}  // namespace

std::string utf8OfCodePage437(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    for (const char ch : bytes) appendUtf8(out, unicodeOf(static_cast<uint8_t>(ch)));
    return out;
}

ScreenText::ScreenText(int columns, int rows) { reset(columns, rows); }

void ScreenText::reset(int columns, int rows) {
    endPrintedLine();
    // A negative size would become a huge count in the casts below; as 0 it gives an empty grid,
    // where every cell reads as blank.
    columns_ = std::max(columns, 0);
    rows_ = std::max(rows, 0);
    cells_.assign(static_cast<std::size_t>(columns_) * static_cast<std::size_t>(rows_), kBlank);
    typed_.reset();
    pictureWords_.clear();
    ++version_;
}

uint8_t ScreenText::cell(int row, int column) const {
    return inGrid(row, column) ? cells_[index(row, column)] : kBlank;
}

void ScreenText::setCell(int row, int column, uint8_t ch) {
    if (!inGrid(row, column)) return;
    cells_[index(row, column)] = ch;
    ++version_;
}

std::string ScreenText::rowText(int row) const {
    if (row < 1 || row > rows_) return {};
    std::string_view bytes(reinterpret_cast<const char*>(cells_.data() + index(row, 1)),
                           static_cast<std::size_t>(columns_));
    // Byte 0 shows as a blank too.
    while (!bytes.empty() && (bytes.back() == ' ' || bytes.back() == '\0')) bytes.remove_suffix(1);
    return utf8OfCodePage437(bytes);
}

void ScreenText::clearRow(int row) {
    if (row < 1 || row > rows_) return;
    const auto first = cells_.begin() + static_cast<std::ptrdiff_t>(index(row, 1));
    std::fill(first, first + columns_, kBlank);
    ++version_;
}

void ScreenText::scrollUp(int lastRow) {
    lastRow = std::min(lastRow, rows_);
    if (lastRow < 1) return;
    const auto areaEnd = cells_.begin() + static_cast<std::ptrdiff_t>(index(lastRow, 1)) + columns_;
    // The target starts before the source, so a forward copy is right although the two overlap.
    // With lastRow 1 it copies nothing. The version is raised by clearRow.
    std::copy(cells_.begin() + columns_, areaEnd, cells_.begin());
    clearRow(lastRow);
}

void ScreenText::clear() {
    endPrintedLine();
    std::fill(cells_.begin(), cells_.end(), kBlank);
    pictureWords_.clear();
    ++version_;
}

void ScreenText::print(int row, int column, uint8_t ch) {
    setCell(row, column, ch);
    // The log takes the character even when the cell lies outside the grid and setCell ignored it.
    if (printed_.empty() || printed_.back().finished) {
        printed_.push_back({.number = ++printedCount_, .row = row, .column = column, .text = {}, .finished = false});
        if (printed_.size() > kPrintedLinesKept) printed_.pop_front();
    }
    printed_.back().text += static_cast<char>(ch);
    ++version_;
}

void ScreenText::endPrintedLine() {
    if (printed_.empty() || printed_.back().finished) return;
    PrintedLine& line = printed_.back();
    line.finished = true;
    const bool repeat = printed_.size() >= 2 && [&] {
        const PrintedLine& before = printed_[printed_.size() - 2];
        return before.row == line.row && before.column == line.column && before.text == line.text;
    }();
    if (repeat || onlyBlanks(line.text)) printed_.pop_back();
    ++version_;
}

void ScreenText::setTypedLine(std::optional<TypedLine> line) {
    // Setting an equal line again leaves the version alone, so it does not look like a change.
    if (line == typed_) return;
    typed_ = std::move(line);
    ++version_;
}

void ScreenText::setPictureWords(std::string_view words) {
    pictureWords_ = words;
    ++version_;
}

}  // namespace askalot
