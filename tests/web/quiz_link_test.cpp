/*
 * Takes quizzes through the program, its link bytes and the keys that would type them again, and
 * expects the same quiz each time. Scripted key presses drive the real prompts on a virtual
 * platform, and the quiz is caught at the moment the program hands it over. Further tests pin the
 * line typed for a text and the message for each kind of malformed link.
 */
#include "web/quiz_link.h"

#include <gtest/gtest.h>

#include <random>

#include "app/driver.h"
#include "backends/virtual/run_observer.h"
#include "backends/virtual/virtual_platform.h"
#include "machine/program_end.h"
#include "machine/sound_queue.h"
#include "runner/headless_runner.h"
#include "runner/key_script.h"
#include "services/services.h"
#include "support/random_quiz.h"

namespace askalot {
namespace {

// The virtual platform needs an observer; these runs are judged by the quiz alone, so every event
// is dropped.
class Unwatched final : public RunObserver {
public:
    void checkpointReached(const Checkpoint&, Time, const Screen&) override {}
    void scriptEnded(Time, const Screen&) override {}
    void soundStarted(uint64_t, SoundItem) override {}
    void audioRendered(std::span<const int16_t>) override {}
    void clockAdvanced(Time, const Screen&) override {}
};

// The quiz that the program writes from these presses, from the count prompt on, if they write one.
std::optional<QuizDefinition> quizWrittenBy(std::vector<ScriptedPress> presses) {
    // The platform and the services are given the same sound queue, and the run starts at the
    // count prompt, so the graphics mode has to be set here first.
    Unwatched observer;
    SoundQueue queue;
    std::optional<QuizDefinition> written;
    VirtualPlatform platform(queue, std::move(presses), kNoonCentiseconds, observer);
    Services services(platform, queue);
    try {
        services.graphics.setMode(12);
        // The quiz is copied out before the throw, which ends the run at once, so nothing after
        // the writing of the quiz takes place. A ProgramEnd from anywhere else ends in the same
        // catch with `written` still empty.
        runFromCountPrompt(services, [&](const QuizDefinition& quiz) {
            written = quiz;
            throw ProgramEnd{0};
        });
    } catch (const ProgramEnd&) {
    }
    return written;
}

// Turns plain keys into script presses, leaving the optional second field of each one empty.
std::vector<ScriptedPress> unwaited(const std::vector<Input>& keys) {
    std::vector<ScriptedPress> presses;
    for (const Input& key : keys) presses.push_back({key, std::nullopt});
    return presses;
}

// The part of a quiz that is taken: slots above the count may keep what a pass before a restart left.
void expectSameQuizTaken(const QuizDefinition& a, const QuizDefinition& b) {
    EXPECT_EQ(a.questionCount, b.questionCount);
    EXPECT_EQ(a.title, b.title);
    // Questions are numbered from 1, and the count's text decides how many are compared: "1" asks
    // for one, while a text such as "abc" asks for ten.
    for (int k = 1; k <= questionsAskedFor(a.questionCount); ++k) {
        EXPECT_EQ(a.question(k).questionText, b.question(k).questionText) << "question " << k;
        EXPECT_EQ(a.question(k).choices, b.question(k).choices) << "question " << k;
        EXPECT_EQ(a.question(k).correctAnswer, b.question(k).correctAnswer) << "question " << k;
    }
}

TEST(QuizLink, RandomQuizzesComeBackFromTheirLinksAndTheirTypedKeysWriteThemAgain) {
    // The fixed seed gives the same generator sequence on every run, so a failure can be repeated;
    // the messages print the typed keys.
    std::mt19937 random(19);
    for (int i = 0; i < 60; ++i) {
        const testing::RandomQuiz typed = testing::randomQuiz(random);
        const KeyScript script = parseKeyScript(typed.keys);
        ASSERT_FALSE(script.error);
        const std::optional<QuizDefinition> written = quizWrittenBy(script.presses);
        ASSERT_TRUE(written) << typed.keys;

        // First leg: the bytes made from the written quiz must be accepted and give back the same
        // quiz.
        const QuizFromLink fromLink = quizOfLinkBytes(quizLinkBytes(*written));
        ASSERT_TRUE(fromLink.quiz) << fromLink.problem << "\n" << typed.keys;
        expectSameQuizTaken(*fromLink.quiz, *written);

        // Second leg: the keys are derived from the quiz read from the link, not from the original
        // typing, so this also shows that the link carries enough to type the quiz again.
        const std::optional<QuizDefinition> retyped = quizWrittenBy(unwaited(keysOfAuthor(*fromLink.quiz)));
        ASSERT_TRUE(retyped);
        expectSameQuizTaken(*retyped, *written);
    }
}

TEST(QuizLink, TextsAreTypedAsTheyStandOrAfterAQuotationMark) {
    struct Case {
        std::string text;
        std::optional<std::string> line;
    };
    // Each `line` is what has to be typed to get `text`, and nullopt means that no typed line
    // gives it back. A line holds at most 255 characters, the added quotation mark included.
    const Case kCases[] = {
        {"", ""},
        {"Capitals", "Capitals"},
        {"a\"b", "a\"b"},                      // a mark inside an unquoted text is kept
        {"Paris, France", "\"Paris, France"},  // no closing mark needed
        {"  indented", "\"  indented"},
        {"trailing  ", "\"trailing  "},
        {"\"quoted\"", std::nullopt},  // a leading mark would open a quoted field
        {"a, \"b\"", std::nullopt},    // a comma and a mark: neither form gives it back
        {std::string(255, 'x'), std::string(255, 'x')},
        {" " + std::string(254, 'x'), std::nullopt},  // the quotation mark makes it 256 long
        {" " + std::string(253, 'x'), "\" " + std::string(253, 'x')},
        {"caf\x82", "caf\x82"},  // code page 437's e acute
        {"\x01", "\x01"},        // Ctrl+A types its character
        {"a\tb", std::nullopt},  // Tab types blanks
        {std::string("a\0b", 3), std::nullopt},
        {"\x1C", std::nullopt},  // Ctrl+backslash moves right
    };
    // PrintToString makes control characters and the embedded null readable in a failure message.
    for (const Case& c : kCases) EXPECT_EQ(typedLine(c.text), c.line) << ::testing::PrintToString(c.text);
}

// Builds link bytes by hand: the form byte 1, then each text as a length byte followed by its
// characters. An empty text becomes a single 0.
std::vector<uint8_t> bytesOf(std::initializer_list<std::string> texts) {
    std::vector<uint8_t> bytes{1};
    for (const std::string& text : texts) {
        // A one-character string of value 1 to 3 stands for an answer and goes in bare, without a
        // length. The digit "1" is character 49, so it is still written as a text.
        if (text.size() == 1 && text[0] >= 1 && text[0] <= 3) {
            bytes.push_back(static_cast<uint8_t>(text[0]));  // an answer
            continue;
        }
        bytes.push_back(static_cast<uint8_t>(text.size()));
        bytes.insert(bytes.end(), text.begin(), text.end());
    }
    return bytes;
}

TEST(QuizLink, ALinkThatTheProgramCouldNotHaveWrittenSaysWhy) {
    struct Case {
        std::vector<uint8_t> bytes;
        std::string problem;
    };
    const std::string one(1, '\1');
    // The 4 is appended by hand because bytesOf would write it as a text with a length byte.
    std::vector<uint8_t> answerFour = bytesOf({"1", "T", "Q", "a", "b", "c"});
    answerFour.push_back(4);
    std::vector<uint8_t> cut = bytesOf({"1", "T", "Q", "a", "b", "c", one});
    // Of 14 bytes 10 remain. The last is the length byte of choice 2, which promises a character
    // that is no longer there.
    cut.resize(cut.size() - 4);
    std::vector<uint8_t> longer = bytesOf({"1", "T", "Q", "a", "b", "c", one});
    longer.push_back(0);
    // The first byte is the form, so this link differs from a good one in nothing else.
    std::vector<uint8_t> otherForm = bytesOf({"1", "T", "Q", "a", "b", "c", one});
    otherForm[0] = 2;
    const Case kCases[] = {
        {{}, "the link ends before its form"},
        {otherForm, "the link is of a form this page does not know"},
        {bytesOf({"", "T"}), "the count is empty"},
        {bytesOf({"1"}), "the link ends before the title"},
        {bytesOf({"1", "T", "Q", "a", "b", "c"}), "the link ends before the answer of question 1"},
        {answerFour, "the answer of question 1 is not 1, 2 or 3"},
        {cut, "the link ends inside choice 2 of question 1"},
        {longer, "the link goes on after the last question"},
        {bytesOf({"2", "T", "Q", "a", "b", "c", one}), "the link ends before question 2"},
        {bytesOf({"1", "\"T\"", "Q", "a", "b", "c", one}), "the title is no text that Askalot could have taken"},
        {bytesOf({"1", "T", "RESTART", "a", "b", "c", one}), "question 1 is RESTART"},
        {bytesOf({"1", "T", "BACK", "a", "b", "c", one}), "question 1 is BACK"},
        {bytesOf({"1", "T", "Q", "a", "b\tc", "c", one}),
         "choice 2 of question 1 is no text that Askalot could have taken"},
    };
    for (const Case& c : kCases) {
        const QuizFromLink fromLink = quizOfLinkBytes(c.bytes);
        EXPECT_FALSE(fromLink.quiz) << c.problem;
        // The whole message is compared, so a change of wording in the link reader has to be made
        // here too.
        EXPECT_EQ(fromLink.problem, c.problem);
    }
    const QuizFromLink good = quizOfLinkBytes(bytesOf({"abc", "T"}));
    EXPECT_EQ(good.problem, "the link ends before question 1");  // any other count asks for ten
    // The link that the bad cases are variations of is itself accepted, so each of them fails for
    // its own defect.
    EXPECT_TRUE(quizOfLinkBytes(bytesOf({"1", "T", "Q", "a", "b", "c", one})).quiz);
}

}  // namespace
}  // namespace askalot
