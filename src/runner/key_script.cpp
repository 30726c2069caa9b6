/*
 * Parses a key script into a list of presses, each with the wait that stood before it, if there
 * was one. The parser walks the text once, and each step consumes one character, line end or
 * bracketed item, which adds a press or lengthens the pending wait. The first error ends the walk
 * and is returned with its line and column, beside the presses read up to then.
 */
#include "runner/key_script.h"

#include <charconv>
#include <cstdio>

#include "machine/code_page_437.h"
#include "machine/key_names.h"
#include "machine/utf8.h"

namespace askalot {
namespace {

// Skipped at the very start of the text only, and without moving the column, so the first visible
// character is still in column 1.
constexpr char32_t kByteOrderMark = 0xFEFF;
// The whole run is kept in memory (the sound too), so one wait is kept to an hour.
constexpr unsigned long kLongestWaitMs = 3'600'000;

// Pads to four hex digits, so 0x7F becomes "U+007F"; longer values keep all their digits.
std::string codePointName(char32_t codePoint) {
    char name[16];
    std::snprintf(name, sizeof name, "U+%04X", static_cast<unsigned>(codePoint));
    return name;
}

// The members at_, line_ and column_ point at the next unread character, and they move only after
// an item has been accepted. An error is therefore reported where its item begins. An object
// serves for one run, which moves the script out.
class Parser {
public:
    explicit Parser(std::string_view text) : text_(text) {}

    KeyScript run() {
        if (const Utf8Char first = peek(); first.length != 0 && first.codePoint == kByteOrderMark) at_ += first.length;
        while (at_ < text_.size() && !script_.error) step();
        return std::move(script_);
    }

private:
    Utf8Char peek() const { return firstUtf8Char(text_.substr(at_)); }

    void step() {
        const Utf8Char next = peek();
        if (next.length == 0) return fail("not valid UTF-8");
        if (next.codePoint == '\r' || next.codePoint == '\n') return lineEnd(next.codePoint);
        if (next.codePoint == '<') return bracket();
        // A raw tab is refused here too; a script has to write <Tab>.
        if (next.codePoint < 0x20 || (next.codePoint >= 0x7F && next.codePoint < 0xA0)) {
            return fail("control character " + codePointName(next.codePoint) + " (type control keys by name)");
        }
        uint8_t ch = static_cast<uint8_t>(next.codePoint);
        // ASCII stands for itself and the rest goes through code page 437: U+00E9 becomes 0x82. A
        // byte below 0x80 is refused because it would be the code of some other key.
        if (next.codePoint > 0x7F) {
            const auto byte = codePage437Of(next.codePoint);
            if (!byte || *byte < 0x80) return fail(codePointName(next.codePoint) + " has no code page 437 character");
            ch = *byte;
        }
        press(Input{.key = KeyEvent{.character = ch}});
        advance(next.length, 1);
    }

    // CR, LF and CR LF each give one Enter, so a script types the same keys whichever line ends it
    // was saved with.
    void lineEnd(char32_t first) {
        const bool crlf = first == '\r' && at_ + 1 < text_.size() && text_[at_ + 1] == '\n';
        press(Input{.key = KeyEvent{.character = 13}});
        at_ += crlf ? 2 : 1;
        ++line_;
        column_ = 1;
    }

    // "<<", "<wait MS>" or "<Name>".
    void bracket() {
        if (at_ + 1 < text_.size() && text_[at_ + 1] == '<') {
            press(Input{.key = KeyEvent{.character = '<'}});
            return advance(2, 2);
        }
        // The search stops at a line end, so a forgotten '>' is reported at its own '<' and does
        // not swallow the next line.
        const std::size_t close = text_.find_first_of(">\r\n", at_ + 1);
        if (close == std::string_view::npos || text_[close] != '>') return fail("'<' without its '>'");
        const std::string_view name = text_.substr(at_ + 1, close - at_ - 1);
        if (name.starts_with("wait ")) {
            if (!addWait(name.substr(5))) {
                return fail("<wait MS> needs a whole number of milliseconds up to " + std::to_string(kLongestWaitMs));
            }
        } else if (const auto input = namedKey(name)) {
            press(*input);
        } else {
            return fail("unknown key <" + std::string(name) + ">");
        }
        // Names and numbers are ASCII, so characters and bytes agree.
        advance(close + 1 - at_, static_cast<int>(close + 1 - at_));
    }

    // The number must fill the whole text: a sign, a space or a unit as in "12ms" is refused, and
    // so is a value too large for the type. The limit holds for each wait, not for the sum of
    // several.
    bool addWait(std::string_view digits) {
        unsigned long milliseconds = 0;
        const auto [end, problem] = std::from_chars(digits.data(), digits.data() + digits.size(), milliseconds);
        if (digits.empty() || problem != std::errc{} || end != digits.data() + digits.size()) return false;
        if (milliseconds > kLongestWaitMs) return false;
        // <wait 100><wait 200> before a key delays it by 300 ms. Even <wait 0> sets a value, which
        // keeps it distinct from no wait at all.
        pendingWait_ = pendingWait_.value_or(Time{0}) + std::chrono::milliseconds(static_cast<long>(milliseconds));
        return true;
    }

    // The press takes the pending wait with it, so the next key starts without one.
    void press(const Input& input) {
        script_.presses.push_back(ScriptedPress{input, pendingWait_});
        pendingWait_.reset();
    }

    // Bytes and characters are counted apart, because a character beyond ASCII takes several bytes
    // but one column.
    void advance(std::size_t bytes, int characters) {
        at_ += bytes;
        column_ += characters;
    }

    // Only records the error. The caller must return at once, and the loop in run then ends.
    void fail(std::string message) { script_.error = KeyScriptError{line_, column_, std::move(message)}; }

    std::string_view text_;
    std::size_t at_ = 0;
    int line_ = 1;
    int column_ = 1;
    // Waits in a row add up; a wait with no key after it has nothing to delay.
    std::optional<Time> pendingWait_;
    KeyScript script_;
};

}  // namespace

KeyScript parseKeyScript(std::string_view text) { return Parser(text).run(); }

std::string describe(const KeyScriptError& error) {
    return "line " + std::to_string(error.line) + ", column " + std::to_string(error.column) + ": " + error.message;
}

}  // namespace askalot
