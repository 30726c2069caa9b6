/*
 * Packs a quiz into the bytes of a link, unpacks such bytes again, and turns a quiz into the
 * keystrokes that enter it. quizLinkBytes and readQuiz must agree on one layout: a form byte, the
 * count, the title, then for each question its text, choices and answer. The count is not checked
 * against the questions separately; questionsAskedFor derives their number from it wherever the
 * questions are walked. Reading goes through Reader, which refuses a text that typedLine has no
 * line for.
 */
#include "web/quiz_link.h"

#include <algorithm>

#include "services/line_editor.h"
#include "services/line_reader.h"

namespace askalot {

namespace {

// The first byte of a link's bytes: the form of what follows.
constexpr uint8_t kFormat = 1;

// The length goes in front as one byte, so a text may have at most 255 bytes: "Hi" becomes 2, 'H',
// 'i', and an empty text a single 0.
void putText(std::vector<uint8_t>& bytes, const std::string& text) {
    bytes.push_back(static_cast<uint8_t>(text.size()));
    bytes.insert(bytes.end(), text.begin(), text.end());
}

// Reads the link's bytes in order; the first thing missing or wrong is the problem.
class Reader {
public:
    explicit Reader(std::span<const uint8_t> bytes) : bytes_(bytes) {}

    std::optional<std::string> text(const char* what) {
        if (at_ >= bytes_.size()) return fail(std::string("the link ends before ") + what);
        const std::size_t length = bytes_[at_++];
        // The subtraction cannot wrap, because at_ never passes the end; with 3 bytes left, a
        // length of 5 fails here before anything is copied.
        if (bytes_.size() - at_ < length) return fail(std::string("the link ends inside ") + what);
        std::string text(bytes_.begin() + static_cast<std::ptrdiff_t>(at_),
                         bytes_.begin() + static_cast<std::ptrdiff_t>(at_ + length));
        at_ += length;
        if (!typedLine(text)) return fail(std::string(what) + " is no text that Askalot could have taken");
        return text;
    }

    std::optional<uint8_t> byte(const char* what) {
        if (at_ >= bytes_.size()) {
            fail(std::string("the link ends before ") + what);
            return std::nullopt;
        }
        return bytes_[at_++];
    }

    bool atEnd() const { return at_ == bytes_.size(); }
    const std::string& problem() const { return problem_; }

    // Keeps the first problem only, and returns nullopt so that a caller can fail and return in
    // one statement.
    std::nullopt_t fail(std::string problem) {
        if (problem_.empty()) problem_ = std::move(problem);
        return std::nullopt;
    }

private:
    std::span<const uint8_t> bytes_;
    std::size_t at_ = 0;
    std::string problem_;
};

std::optional<QuizDefinition> readQuiz(Reader& reader) {
    const auto format = reader.byte("its form");
    if (!format) return std::nullopt;
    if (*format != kFormat) return reader.fail("the link is of a form this page does not know");
    QuizDefinition quiz;
    const auto count = reader.text("the count");
    if (!count) return std::nullopt;
    // The program stores an empty count as "10".
    if (count->empty()) return reader.fail("the count is empty");
    quiz.questionCount = *count;
    const auto title = reader.text("the title");
    if (!title) return std::nullopt;
    quiz.title = *title;
    for (int k = 1; k <= questionsAskedFor(quiz.questionCount); ++k) {
        QuizQuestion& question = quiz.question(k);
        const std::string number = std::to_string(k);
        const auto text = reader.text(("question " + number).c_str());
        if (!text) return std::nullopt;
        // These words steer question entry; they are never a question's text at the end.
        if (*text == "RESTART" || *text == "BACK") return reader.fail("question " + number + " is " + *text);
        question.questionText = *text;
        for (std::size_t c = 0; c < question.choices.size(); ++c) {
            const auto choice = reader.text(("choice " + std::to_string(c + 1) + " of question " + number).c_str());
            if (!choice) return std::nullopt;
            question.choices[c] = *choice;
        }
        const auto answer = reader.byte(("the answer of question " + number).c_str());
        if (!answer) return std::nullopt;
        if (*answer < 1 || *answer > 3) return reader.fail("the answer of question " + number + " is not 1, 2 or 3");
        // The byte holds the number itself, not its digit: 2 becomes the text "2", which
        // quizLinkBytes turns back into 2.
        question.correctAnswer = std::to_string(*answer);
    }
    // A count of "2" followed by three questions ends up here, since the loop stops after the
    // second.
    if (!reader.atEnd()) return reader.fail("the link goes on after the last question");
    return quiz;
}

}  // namespace

int questionsAskedFor(const std::string& questionCount) {
    // Needs exactly one digit from 1 to 9, so "10", "0" and "07" all give kQuestionSlots.
    if (questionCount.size() == 1 && questionCount[0] >= '1' && questionCount[0] <= '9') return questionCount[0] - '0';
    return kQuestionSlots;
}

std::vector<uint8_t> quizLinkBytes(const QuizDefinition& quiz) {
    std::vector<uint8_t> bytes{kFormat};
    putText(bytes, quiz.questionCount);
    putText(bytes, quiz.title);
    for (int k = 1; k <= questionsAskedFor(quiz.questionCount); ++k) {
        const QuizQuestion& question = quiz.question(k);
        putText(bytes, question.questionText);
        for (const std::string& choice : question.choices) putText(bytes, choice);
        bytes.push_back(static_cast<uint8_t>(question.correctAnswer[0] - '0'));
    }
    return bytes;
}

QuizFromLink quizOfLinkBytes(std::span<const uint8_t> bytes) {
    Reader reader(bytes);
    std::optional<QuizDefinition> quiz = readQuiz(reader);
    // Moving from an optional leaves it engaged, so the test for a quiz, evaluated second, still
    // holds after the move.
    return {std::move(quiz), quiz ? std::string() : reader.problem()};
}

std::optional<std::string> typedLine(const std::string& text) {
    if (!std::all_of(text.begin(), text.end(), [](char ch) { return typesIntoLine(static_cast<uint8_t>(ch)); })) {
        return std::nullopt;
    }
    // As typed, or after a quotation mark that keeps blanks at its ends and commas in it; no closing mark
    // is needed at the end of the line.
    for (const std::string& line : {text, "\"" + text}) {
        // The plain line is tried first. The quoted one is a byte longer, so a text of exactly
        // kMaxLength bytes that needs the mark has no line.
        if (line.size() <= LineReader::kMaxLength && splitField(line) == text) return line;
    }
    return std::nullopt;
}

std::vector<Input> keysOfAuthor(const QuizDefinition& quiz) {
    std::vector<Input> keys;
    const auto type = [&](const std::string& text) {
        // The caller must pass a quiz whose texts each have a typed line, as the texts that Reader
        // accepted do.
        const std::string line = *typedLine(text);
        for (const char ch : line) {
            const auto byte = static_cast<uint8_t>(ch);
            // A control character that the line takes comes from Ctrl with its letter.
            keys.push_back(Input{.key = KeyEvent{.character = byte, .ctrl = byte < 32}});
        }
        // Enter is byte 13, added here without ctrl; in the loop above it would count as Ctrl with
        // a letter.
        keys.push_back(Input{.key = KeyEvent{.character = 13}});
    };
    type(quiz.questionCount);
    type(quiz.title);
    for (int k = 1; k <= questionsAskedFor(quiz.questionCount); ++k) {
        const QuizQuestion& question = quiz.question(k);
        type(question.questionText);
        for (const std::string& choice : question.choices) type(choice);
        type(question.correctAnswer);
    }
    return keys;
}

}  // namespace askalot
