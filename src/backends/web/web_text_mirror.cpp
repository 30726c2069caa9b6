/*
 * Sends the page a text copy of the screen in one call to Module.onScreenText. show() gathers the
 * rows, the typed line and the picture's words, and asks news() for what printing has added. It
 * then notes the screen and its text version, which outdated() compares to tell whether another
 * call is due. news() moves its own mark as it reads, so a result that is dropped is never offered
 * again.
 */
#include "backends/web/web_text_mirror.h"

#include <emscripten.h>

#include <string_view>

namespace askalot {

namespace {

// clang-format off
EM_JS(void, tellPageOfScreenText, (const char* rows, int mode, const char* typed, int point, int insertMode,
                                    const char* pictureWords, const char* news), {
    if (!Module.onScreenText) return;
    Module.onScreenText({
        mode,
        rows: UTF8ToString(rows).split('\n'),
        typed: point < 0 ? null : {text: UTF8ToString(typed), point, insertMode: insertMode !== 0},
        pictureWords: UTF8ToString(pictureWords),
        news: UTF8ToString(news).split('\n').filter(line => line.trim()),
    });
});
// clang-format on

void appendLine(std::string& lines, std::string_view line) {
    if (!lines.empty()) lines += '\n';
    lines += utf8OfCodePage437(line);
}

}  // namespace

std::string WebTextMirror::news(const ScreenText& text) {
    std::string lines;
    for (const PrintedLine& line : text.printedLines()) {
        if (line.number < lastLine_) continue;
        const std::size_t from = line.number == lastLine_ ? lastLength_ : 0;
        if (line.text.size() > from) appendLine(lines, std::string_view(line.text).substr(from));
        lastLine_ = line.number;
        lastLength_ = line.text.size();
    }
    return lines;
}

void WebTextMirror::show(const Screen& screen) {
    const ScreenText& text = screen.text();
    std::string rows;
    for (int row = 1; row <= text.rows(); ++row) {
        if (row > 1) rows += '\n';
        rows += text.rowText(row);
    }
    const auto& typed = text.typedLine();
    const std::string typedText = typed ? utf8OfCodePage437(typed->text) : std::string();
    // -1 marks that no line is being typed, which the page receives as a null `typed`.
    const int point = typed ? static_cast<int>(typed->point) : -1;
    tellPageOfScreenText(rows.c_str(), screen.mode(), typedText.c_str(), point, typed && typed->insertMode ? 1 : 0,
                         text.pictureWords().c_str(), news(text).c_str());
    shown_ = &screen;
    shownVersion_ = text.version();
}

}  // namespace askalot
