// Any key sequence into line input: the line never grows past 255 characters, the text cursor stays on
// the grid, the screen is only written inside its pixels, and the field rules take whatever comes.
//
// Input: a mode byte, the start row and column, a prompt length and the prompt, a flags byte, then keys
// of two bytes each (see keyFrom). The lines are read alternately through the editor alone, so that the
// raw line can be checked, and through inputLine with its prompt and "Redo from start". When the keys
// run out the platform ends the run, as closing the window does.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <functional>
#include <optional>
#include <string>

#include "machine/platform.h"
#include "machine/program_end.h"
#include "machine/screen_mode.h"
#include "machine/sound_queue.h"
#include "services/line_editor.h"
#include "services/line_reader.h"
#include "services/services.h"

namespace {

using askalot::Input;
using askalot::Key;
using askalot::KeyEvent;

constexpr std::size_t kLongestPrompt = 100;
constexpr int kNamedKeys = static_cast<int>(Key::Other);  // Tab to Other, after Key::Character

// A broken promise is a finding: say which, and stop so that the fuzzer keeps the input.
void require(bool condition, const char* promise) {
    if (condition) return;
    std::fprintf(stderr, "broken: %s\n", promise);
    std::abort();
}

class Bytes {
public:
    Bytes(const uint8_t* data, std::size_t size) : data_(data), size_(size) {}
    bool empty() const { return at_ >= size_; }
    uint8_t next() { return empty() ? 0 : data_[at_++]; }

private:
    const uint8_t* data_;
    std::size_t size_;
    std::size_t at_ = 0;
};

// The low two bits of the first byte say what it is: a character key, a named key, or Ctrl+Break or a
// refused character; the next three bits are Shift, Ctrl and Alt.
Input keyFrom(uint8_t kind, uint8_t value) {
    KeyEvent key{.shift = (kind & 4) != 0, .ctrl = (kind & 8) != 0, .alt = (kind & 16) != 0};
    switch (kind & 3) {
        case 0:
        case 1:
            key.character = value;
            if (value == 0) key.key = Key::Other;
            return {Input::Kind::Key, key};
        case 2:
            key.key = static_cast<Key>(1 + value % kNamedKeys);
            if (key.key == Key::Letter) key.letter = static_cast<char>('A' + value % 26);
            return {Input::Kind::Key, key};
        default: return {(kind & 4) != 0 ? Input::Kind::Break : Input::Kind::Refused, {}};
    }
}

// Hands out the keys one per wait on a virtual clock; a wait for a key after the last one ends the run.
// Before every wait it checks the text cursor, which the editor has just placed.
class KeyFeed : public askalot::Platform {
public:
    void add(Input input) { inputs_.push_back(input); }
    void watch(const askalot::TextScreen& text) { text_ = &text; }

    askalot::Time now() override { return now_; }
    long timeOfDayCentiseconds() override { return 0; }
    void show(const askalot::Screen& screen) override { screen_ = &screen; }
    std::optional<Input> waitForInput(askalot::Time deadline) override {
        checkCursor();
        if (!inputs_.empty()) {
            const Input input = inputs_.front();
            inputs_.pop_front();
            return input;
        }
        if (deadline == askalot::kForever) throw askalot::ProgramEnd{0};
        if (deadline > now_) now_ = deadline;
        return std::nullopt;
    }

private:
    void checkCursor() const {
        if (text_ == nullptr || screen_ == nullptr) return;
        const askalot::Screen& screen = *screen_;
        require(text_->cursorRow() >= 1 && text_->cursorRow() <= text_->rows(), "the cursor row on the grid");
        require(text_->cursorColumn() >= 1 && text_->cursorColumn() <= text_->columns() + 1,
                "the cursor column on the grid or pending");
        require(screen.cursorRow() == text_->cursorRow() && screen.cursorColumn() == text_->cursorColumn(),
                "the screen shows the text cursor");
    }

    std::deque<Input> inputs_;
    askalot::Time now_{};
    const askalot::TextScreen* text_ = nullptr;
    const askalot::Screen* screen_ = nullptr;
};

void checkField(const std::string& line) {
    const std::optional<std::string> field = askalot::splitField(line);
    // Only a comma or a quotation mark can break the rules.
    const bool plain = line.find_first_of(",\"") == std::string::npos;
    require(field.has_value() || !plain, "a line without comma or quotation mark is accepted");
    if (field) require(line.find(*field) != std::string::npos, "the field is a piece of the line");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    Bytes bytes(data, size);
    const int mode = askalot::kScreenModes[bytes.next() % askalot::kScreenModes.size()].number;
    const uint8_t row = bytes.next();
    const uint8_t column = bytes.next();
    std::string prompt(bytes.next() % (kLongestPrompt + 1), ' ');
    for (char& ch : prompt) ch = static_cast<char>(bytes.next());
    const uint8_t flags = bytes.next();

    KeyFeed feed;
    while (!bytes.empty()) {
        const uint8_t kind = bytes.next();
        feed.add(keyFrom(kind, bytes.next()));
    }

    askalot::SoundQueue sound;
    askalot::Services services(feed, sound);
    services.graphics.setMode(mode);
    if ((flags & 2) != 0) services.text.toggleKeyLine();
    // Any place locate allows: the bottom row only while the key line is off.
    const int lastRow = services.text.keyLineShown() ? services.text.rows() - 1 : services.text.rows();
    services.text.locate(1 + row % lastRow, 1 + column % services.text.columns());
    feed.watch(services.text);

    const std::function<void()> beep = [&services] { services.tunes.beep(); };
    askalot::LineEditor editor(services.text, services.keyboard, beep);
    try {
        for (;;) {
            const std::string line = editor.edit();
            require(line.size() <= askalot::kMaxLineLength, "a line of 255 characters at most");
            checkField(line);
            const std::string field = services.lineReader.inputLine(prompt, (flags & 1) != 0);
            require(field.size() <= askalot::kMaxLineLength, "a field of 255 characters at most");
        }
    } catch (const askalot::ProgramEnd& end) {
        require(end.status == 0, "the run ends with status 0");
    }
    return 0;
}
