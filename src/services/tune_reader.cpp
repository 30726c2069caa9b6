/*
 * Turns a tune string into sound items and the settings that hold after it. The reader takes one
 * command at a time; each changes the settings in the result or appends items computed from the
 * settings at that moment, so order in the string matters. A named text is read by the same loop,
 * one level deeper, into the same result. A fault is stored in the result and travels up as false,
 * which ends the reading with the earlier items kept. Lengths are counted in tune units and become
 * queue ticks when an item is appended.
 */
#include "services/tune_reader.h"

#include <algorithm>
#include <optional>

#include "services/ascii.h"

namespace askalot {
namespace {

constexpr int kOctaveSixHz[12] = {4186, 4435, 4699, 4978, 5274, 5588, 5920, 6272, 6645, 7040, 7459, 7902};
constexpr int kSemitoneOfLetter[7] = {9, 11, 0, 2, 4, 5, 7};  // A to G
constexpr int kMaxNesting = 6;
// Keeps the value at 9999 or below, so that reading digits cannot overflow an int.
constexpr int kMaxDigits = 4;
// At tempo 120 a quarter note is 96000 / 480 = 200 units, which is 300 queue ticks.
constexpr long kUnitsPerWholeMinute = 96000;  // a note of length n at tempo T lasts 96000 div (T * n) units

// A position in one string of the tune; blanks and tabs count for nothing anywhere.
struct Cursor {
    std::string_view text;
    std::size_t pos = 0;

    // Moves pos past blanks as a side effect: after a false result text[pos] is a character that
    // counts, which is why callers may take it directly.
    bool atEnd() {
        while (pos < text.size() && isBlank(text[pos])) ++pos;
        return pos >= text.size();
    }
    // The next character in capitals, or 0 at the end.
    char peek() { return atEnd() ? '\0' : asciiUpper(text[pos]); }
    bool accept(char ch) {
        if (atEnd() || asciiUpper(text[pos]) != ch) return false;
        ++pos;
        return true;
    }
};

class Reader {
public:
    Reader(TuneReading& out, const TextLookup& lookup) : out_(out), settings_(out.settings), lookup_(lookup) {}

    // False when a fault stopped the reading (it has been reported).
    bool read(std::string_view text, int depth) {
        Cursor cursor{text};
        while (!cursor.atEnd()) {
            // Taken after atEnd has skipped blanks, so a fault points at the command's own letter.
            const std::size_t start = cursor.pos;
            const char command = asciiUpper(text[cursor.pos++]);
            if (!perform(cursor, start, command, depth)) return false;
        }
        return true;
    }

private:
    bool perform(Cursor& cursor, std::size_t start, char command, int depth) {
        if (command >= 'A' && command <= 'G') return letterNote(cursor, start, command);
        switch (command) {
            case 'N': return numberedNote(cursor, start);
            case 'O': return number(cursor, start, 0, 6, settings_.octave);
            case 'L': return number(cursor, start, 1, 64, settings_.length);
            case 'T': return number(cursor, start, 32, 255, settings_.tempo);
            case 'P': return rest(cursor, start);
            case '>': settings_.octave = std::min(settings_.octave + 1, 6); return true;
            case '<': settings_.octave = std::max(settings_.octave - 1, 0); return true;
            case 'M': return mode(cursor, start);
            case 'X': return reference(cursor, start, depth);
            default: return fault(cursor, start, "unknown tune command");
        }
    }

    bool letterNote(Cursor& cursor, std::size_t start, char letter) {
        int semitone = kSemitoneOfLetter[letter - 'A'];
        if (cursor.accept('#') || cursor.accept('+')) {
            // B sharp and, below, C flat would leave the pitch table's 0 to 11; E sharp and F flat
            // are refused as well.
            if (letter == 'B' || letter == 'E') return fault(cursor, start, "note that does not exist");
            ++semitone;
        } else if (cursor.accept('-')) {
            if (letter == 'C' || letter == 'F') return fault(cursor, start, "note that does not exist");
            --semitone;
        }
        std::optional<int> length;
        if (!optionalNumber(cursor, start, 1, 64, length)) return false;
        note(semitone, settings_.octave, length.value_or(settings_.length), dots(cursor));
        return true;
    }

    // N 1 to 84 counts the notes from C of octave 0; N 0 is a rest of the default length.
    bool numberedNote(Cursor& cursor, std::size_t start) {
        int value = 0;
        if (!number(cursor, start, 0, 84, value)) return false;
        const int dotCount = dots(cursor);
        if (value == 0) {
            silence(noteUnits(settings_.length, dotCount));
        } else {
            // N 58 gives 57 % 12 = 9 and 57 / 12 = 4, the A of octave 4; N 84 gives 11 and 6, the
            // highest note.
            note((value - 1) % 12, (value - 1) / 12, settings_.length, dotCount);
        }
        return true;
    }

    bool rest(Cursor& cursor, std::size_t start) {
        int length = 0;
        if (!number(cursor, start, 0, 64, length)) return false;
        const int dotCount = dots(cursor);
        // P 0 adds nothing, and must not reach noteUnits, which divides by the length.
        if (length > 0) silence(noteUnits(length, dotCount));
        return true;
    }

    bool mode(Cursor& cursor, std::size_t start) {
        switch (cursor.atEnd() ? '\0' : asciiUpper(cursor.text[cursor.pos++])) {
            case 'N': settings_.articulation = Articulation::Normal; return true;
            case 'L': settings_.articulation = Articulation::Legato; return true;
            case 'S': settings_.articulation = Articulation::Staccato; return true;
            // The last MF or MB decides for the whole tune, as the result carries a single value.
            case 'F': settings_.foreground = true; return true;
            case 'B': settings_.foreground = false; return true;
            default: return fault(cursor, start, "unknown M command");
        }
    }

    // "X", a name, ";": the named text is read as part of the tune at this point.
    bool reference(Cursor& cursor, std::size_t start, int depth) {
        std::string name;
        // Blanks are dropped from the name, so "X SC ALE;" looks up SCALE.
        while (!cursor.accept(';')) {
            if (cursor.atEnd()) return fault(cursor, start, "X reference without its ';'");
            name += asciiUpper(cursor.text[cursor.pos++]);
        }
        // The tune itself is depth 0, so texts are read down to depth 6. The limit also ends a
        // text that references itself.
        if (depth >= kMaxNesting) return fault(cursor, start, "X references nested more than six deep");
        const std::string* text = lookup_ ? lookup_(name) : nullptr;
        if (text == nullptr) return fault(cursor, start, "X reference to an unknown text");
        // The text gets its own cursor, so this one goes on after the ';' with whatever settings
        // the text left.
        return read(*text, depth + 1);
    }

    bool number(Cursor& cursor, std::size_t start, int low, int high, int& value) {
        std::optional<int> read;
        if (!optionalNumber(cursor, start, low, high, read)) return false;
        if (!read) return fault(cursor, start, "missing number");
        value = *read;
        return true;
    }

    // No digits is a success with value left as it was; number turns an empty value into a fault.
    // Blanks between digits are skipped, so "1 2 0" is 120, and leading zeros count towards the
    // four digits.
    bool optionalNumber(Cursor& cursor, std::size_t start, int low, int high, std::optional<int>& value) {
        int digits = 0;
        int read = 0;
        while (isAsciiDigit(cursor.peek())) {
            if (++digits > kMaxDigits) return fault(cursor, start, "number of more than four digits");
            read = read * 10 + (cursor.text[cursor.pos++] - '0');
        }
        if (digits == 0) return true;
        if (read < low || read > high) return fault(cursor, start, "number out of range");
        value = read;
        return true;
    }

    static int dots(Cursor& cursor) {
        int count = 0;
        while (cursor.accept('.')) ++count;
        return count;
    }

    // Each dot adds half of what the one before added; the first adds half the note.
    long noteUnits(int length, int dotCount) const {
        long added = kUnitsPerWholeMinute / (static_cast<long>(settings_.tempo) * length);
        long units = added;
        // 200 units with two dots become 200 + 100 + 50 = 350; once added reaches 0, further dots
        // change nothing.
        for (int dot = 0; dot < dotCount && added > 0; ++dot) {
            added /= 2;
            units += added;
        }
        return units;
    }

    void note(int semitone, int octave, int length, int dotCount) {
        const long q = noteUnits(length, dotCount);
        long sounding = q;
        long silent = 0;
        switch (settings_.articulation) {
            case Articulation::Normal:
                // A q of 200 sounds for 175 units and is silent for 25; staccato makes it 150 and
                // 50, legato 200 with no gap.
                sounding = q * 7 / 8;
                silent = q / 8;
                break;
            case Articulation::Staccato:
                sounding = q * 3 / 4;
                silent = q / 4;
                break;
            case Articulation::Legato: break;
        }
        const auto frequency = static_cast<uint16_t>(noteFrequency(semitone, octave));
        out_.items.push_back({frequency, queueTicksForUnits(std::max(sounding, 1L))});
        silence(silent);
    }

    void silence(long units) {
        if (units > 0) out_.items.push_back({0, queueTicksForUnits(units)});
    }

    bool fault(const Cursor& cursor, std::size_t at, std::string_view what) {
        // The text is the one the cursor walks, so a position inside a named text is counted from
        // that text's start.
        out_.fault = TuneFault{what, cursor.text, at};
        return false;
    }

    TuneReading& out_;
    TuneSettings& settings_;
    const TextLookup& lookup_;
};

}  // namespace

TuneReading readTune(std::string_view tune, const TuneSettings& settings, const TextLookup& lookup) {
    TuneReading reading{{}, settings, std::nullopt};
    Reader reader(reading, lookup);
    reader.read(tune, 0);
    return reading;
}

// Each octave down halves the pitch. C of octave 4 is 4186 / 4 = 1046.5, so 1046 plus the last bit
// shifted out gives 1047. Octave 6 is handled apart because it would need a shift by -1, which is
// undefined.
int noteFrequency(int semitone, int octave) {
    const int shift = 6 - octave;
    const int top = kOctaveSixHz[semitone];
    // Rounded half up: the last bit shifted out is added.
    return shift == 0 ? top : (top >> shift) + ((top >> (shift - 1)) & 1);
}

uint16_t queueTicksForUnits(long units) {
    constexpr long kMostUnits = 43690;  // 43690 + 21845 = 65535
    if (units <= 0) return 0;
    // 43691 units would be 65536 ticks, one more than 16 bits hold.
    if (units > kMostUnits) return 65535;
    return static_cast<uint16_t>(floorTo<QueueTicks>(TuneUnits(units)).count());
}

}  // namespace askalot
