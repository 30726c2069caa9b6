#include "support/random_quiz.h"

#include <array>
#include <string_view>

#include "machine/code_page_437.h"

namespace askalot::testing {
namespace {

constexpr std::array<std::string_view, 10> kCounts{"1", "2", "3", "1", "2", "", "10", "0", "abc", "05"};
constexpr std::array<std::string_view, 8> kSelections{"1", "2", "3", "", "02", "two", "2 ", "3x"};
constexpr int kMostSteps = 40;

class Writer {
public:
    explicit Writer(std::mt19937& random) : random_(random) {}

    bool chance(double p) { return std::bernoulli_distribution(p)(random_); }
    int below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }
    template <typename List>
    auto pick(const List& list) {
        return list[static_cast<std::size_t>(below(static_cast<int>(std::size(list))))];
    }

    // A text of letters and digits, with blanks, commas, quotation marks and bytes above 127 among them.
    std::string text() {
        static constexpr std::string_view kPlain = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789?!.-";
        const int length = chance(0.1) ? 40 + below(60) : below(16);
        std::string text;
        for (int i = 0; i < length; ++i) {
            switch (below(10)) {
                case 0: text += ' '; break;
                case 1: text += ','; break;
                case 2: text += '"'; break;
                case 3: text += static_cast<char>(128 + below(128)); break;
                default: text += pick(kPlain); break;
            }
        }
        return text;
    }

    // Types a line whose field is `field`, sometimes after a line that breaks the field rules.
    void answer(const std::string& field) {
        if (chance(0.05)) type("a, b\n");
        type(typedAs(field) + "\n");
        fields.push_back(field);
    }
    // A random text that some typed line gives back as it is.
    std::string typeableText() {
        for (;;) {
            std::string candidate = text();
            if (!typedAs(candidate).empty() || candidate.empty()) return candidate;
        }
    }

    std::string keys;
    std::vector<std::string> fields;

private:
    // Quoted when it holds a comma or blanks at an end; unquoted when it holds a quotation mark, which
    // then must neither begin it nor share it with a comma. Empty when no typed line gives it.
    static std::string typedAs(const std::string& field) {
        const bool comma = field.find(',') != std::string::npos;
        const bool quote = field.find('"') != std::string::npos;
        const bool blankEnds = !field.empty() && (field.front() == ' ' || field.back() == ' ');
        if (!quote) return comma || blankEnds ? "\"" + field + "\"" : field;
        if (comma || blankEnds || field.front() == '"') return {};
        return "  " + field;
    }

    // The key script's way of writing each byte: '<' doubled, bytes above 127 as their characters.
    void type(std::string_view typed) {
        for (const char ch : typed) {
            const auto byte = static_cast<uint8_t>(ch);
            if (byte == '<') {
                keys += "<<";
            } else if (byte < 128) {
                keys += ch;
            } else {
                appendUtf8(unicodeOf(byte));
            }
        }
    }
    void appendUtf8(char32_t c) {
        if (c < 0x800) {
            keys += static_cast<char>(0xC0 | (c >> 6));
        } else {
            keys += static_cast<char>(0xE0 | (c >> 12));
            keys += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        }
        keys += static_cast<char>(0x80 | (c & 0x3F));
    }

    std::mt19937& random_;
};

int questionsFor(std::string_view count) {
    if (count.size() == 1 && count[0] >= '1' && count[0] <= '9') return count[0] - '0';
    return 10;
}

}  // namespace

RandomQuiz randomQuiz(std::mt19937& random) {
    Writer writer(random);
    int questions = 0;
    int steps = 0;
    bool restart = true;
    while (restart) {
        restart = false;
        const std::string count(writer.pick(kCounts));
        questions = questionsFor(count);
        writer.answer(count);
        writer.answer(writer.typeableText());
        for (int k = 1; k <= questions;) {
            ++steps;
            if (steps < kMostSteps && writer.chance(0.04)) {
                writer.answer("RESTART");
                restart = true;
                break;
            }
            if (steps < kMostSteps && writer.chance(0.08)) {
                writer.answer("BACK");
                k = k > 1 ? k - 1 : 1;
                continue;
            }
            writer.answer(writer.typeableText());
            for (int j = 0; j < 3; ++j) writer.answer(writer.typeableText());
            while (writer.chance(0.2)) writer.answer(writer.chance(0.5) ? "4" : writer.typeableText() + "x");
            writer.answer(std::to_string(1 + writer.below(3)));
            ++k;
        }
    }
    // Quiz taking: a key for the instructions, each selection with a key for its verdict, a key for the
    // score and one for the closing screen.
    writer.keys += "k";
    for (int k = 1; k <= questions; ++k) {
        writer.answer(std::string(writer.pick(kSelections)));
        writer.keys += "k";
    }
    writer.keys += "kk";
    return {writer.keys, writer.fields, questions};
}

}  // namespace askalot::testing
