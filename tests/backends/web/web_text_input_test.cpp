/*
 * Checks how inputsOfBrowserText turns a browser's text input into key presses, as if the text had
 * been typed on a keyboard. A row gives the kind of input, its text and, for a composition, the
 * text composed so far; the expected presses follow in order. The small helpers build those
 * presses, and the one test compares them with the answer by count first and then one by one.
 */
#include "backends/web/web_text_input.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

namespace askalot {
namespace {

// Takes a code page 437 byte and leaves the other members at their defaults, which the test
// compares too.
Input character(uint8_t byte) { return Input{.key = KeyEvent{.character = byte}}; }
const Input kRefused{.kind = Input::Kind::Refused};
const Input kEnter = character(13);

// Makes one press for each byte, so it suits ASCII text only: an e-acute is two bytes in UTF-8 but
// one press, and its row therefore names character(0x82) directly.
std::vector<Input> charactersOf(std::string_view text) {
    std::vector<Input> presses;
    // Where char is signed, a byte above 127 would be negative; the cast makes the conversion to a
    // code plain.
    for (const char c : text) presses.push_back(character(static_cast<uint8_t>(c)));
    return presses;
}

// The third string of the input is what the composition held before this event, and it is empty
// when left out. With nothing before, the whole text counts as new, as in the row where a
// composition ends at once.
struct BrowserTextCase {
    const char* what;
    BrowserTextInput input;
    // Empty when the input types nothing, as for an undo.
    std::vector<Input> presses;
};

// A composition keeps the start that both texts share, rubs out the rest of the old one and types
// the rest of the new. From "Parsi" to "Paris" the shared start is "Par", so two Backspaces remove
// "si" and then i and s follow. The count goes by characters, not bytes: e turning into
// e-circumflex takes one Backspace and one press. Some literals are split before a "b" because it
// is a hex digit and would otherwise be read as part of the \x escape.
const BrowserTextCase kBrowserTexts[] = {
    // An on-screen keyboard's typing, and the keys it sends as input rather than as key events.
    {"a letter", {"insertText", "a"}, charactersOf("a")},
    {"a word from the suggestions", {"insertText", "Paris"}, charactersOf("Paris")},
    {"a word corrected", {"insertReplacementText", "Rome"}, charactersOf("Rome")},
    {"a letter of code page 437", {"insertText", "\xC3\xA9"}, {character(0x82)}},
    {"a no-break space", {"insertText", "\xC2\xA0"}, {character(255)}},
    {"Enter", {"insertLineBreak", ""}, {kEnter}},
    {"Enter as a new paragraph", {"insertParagraph", ""}, {kEnter}},
    {"Backspace", {"deleteContentBackward", ""}, {character(8)}},
    {"Del", {"deleteContentForward", ""}, {Input{.key = KeyEvent{.key = Key::Del}}}},
    {"nothing typed", {"insertText", ""}, {}},
    {"a word deleted", {"deleteWordBackward", ""}, {}},
    {"an undo", {"historyUndo", ""}, {}},
    // An on-screen keyboard composes each word: its letters are typed as they come, and a correction rubs
    // out with Backspace what it changes.
    {"a composition's first letter", {"insertCompositionText", "P"}, charactersOf("P")},
    {"a composition grows", {"insertCompositionText", "Par", "Pa"}, charactersOf("r")},
    {"a composition shrinks", {"insertCompositionText", "Pa", "Par"}, {character(8)}},
    {"a composition corrected",
     {"insertCompositionText", "Paris", "Parsi"},
     {character(8), character(8), character('i'), character('s')}},
    {"a composition ends as it stands", {"compositionend", "Paris", "Paris"}, {}},
    {"a composition ends corrected", {"compositionend", "Paris ", "Pariss"}, {character(8), character(' ')}},
    {"a composition ends empty", {"compositionend", "", "Pa"}, {character(8), character(8)}},
    {"a composition that ends at once", {"compositionend", "Paris"}, charactersOf("Paris")},
    {"a dead key's accented letter", {"compositionend", "\xC3\xBC"}, {character(0x81)}},
    {"an accent composed on its letter", {"insertCompositionText", "\xC3\xAA", "e"}, {character(8), character(0x88)}},
    // Kana typed nothing, so their conversion rubs nothing out; each new one beeps.
    {"kana composed", {"insertCompositionText", "\xE3\x81\x8B\xE3\x81\xAA", "\xE3\x81\x8B"}, {kRefused}},
    {"kana converted",
     {"compositionend", "\xE4\xBB\xAE\xE5\x90\x8D", "\xE3\x81\x8B\xE3\x81\xAA"},
     {kRefused, kRefused}},
    // What the screen cannot show is refused, one beep for each character.
    {"an emoji", {"insertText", "\xF0\x9F\x98\x80"}, {kRefused}},
    {"a euro sign between letters",
     {"insertText",
      "a\xE2\x82\xAC"
      "b"},
     {character('a'), kRefused, character('b')}},
    {"a lone surrogate", {"insertText", "\xED\xA0\x80z"}, {kRefused, character('z')}},
    // Pasted text comes in as typed: its lines end with Enter, whichever line ends it has.
    {"pasted lines ending in CR LF",
     {"insertFromPaste", "1\r\nab\r\n"},
     {character('1'), kEnter, character('a'), character('b'), kEnter}},
    {"pasted lines ending in LF", {"insertFromPaste", "1\n\nx"}, {character('1'), kEnter, kEnter, character('x')}},
    {"pasted lines ending in CR", {"insertFromPaste", "1\rx"}, {character('1'), kEnter, character('x')}},
    {"a pasted tab", {"insertFromPaste", "a\tb"}, {character('a'), character(9), character('b')}},
    {"a pasted control character",
     {"insertFromPaste",
      "a\x07"
      "b"},
     {character('a'), kRefused, character('b')}},
    {"dropped text", {"insertFromDrop", "ok"}, charactersOf("ok")},
};

class BrowserTextTest : public testing::TestWithParam<BrowserTextCase> {};

TEST_P(BrowserTextTest, TypesThePresses) {
    const BrowserTextCase& c = GetParam();
    const std::vector<Input> presses = inputsOfBrowserText(c.input);
    // Has to stop the test on a mismatch, since the loop below indexes both lists with the same i.
    ASSERT_EQ(presses.size(), c.presses.size());
    for (std::size_t i = 0; i < presses.size(); ++i) {
        // Both kind and key are needed: a refused press holds a default key, so only its kind
        // tells that it beeps.
        EXPECT_EQ(presses[i].kind, c.presses[i].kind) << "press " << i;
        EXPECT_EQ(presses[i].key, c.presses[i].key) << "press " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Table, BrowserTextTest, testing::ValuesIn(kBrowserTexts),
                         [](const testing::TestParamInfo<BrowserTextCase>& info) {
                             // Characters that a GoogleTest name cannot hold become underscores,
                             // and the row's index makes the name unique: "a letter" in the first
                             // row gives "a_letter_0".
                             std::string name;
                             for (const char* c = info.param.what; *c != 0; ++c) {
                                 name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
                             }
                             return name + "_" + std::to_string(info.index);
                         });

}  // namespace
}  // namespace askalot
