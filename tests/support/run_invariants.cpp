/*
 * Judges a run from its pictures and returned fields, reporting what fails through broken. A line
 * checkpoint is placed first: the text around the cursor tells which answer is being read, and
 * line_ holds that until fieldAccepted files the field under it. The answers so filed are what
 * later question screens, the banner and the score are compared with, so checkpoints and fields
 * have to arrive in the order of the run, with ended last.
 */
#include "support/run_invariants.h"

#include <string>
#include <utility>

#include "backends/virtual/virtual_platform.h"
#include "machine/screen_mode.h"
#include "support/text_grid.h"

namespace askalot::testing {
namespace {

constexpr std::string_view kCountPrompt = "How many questions would you like in this quiz? (1 - 10, default 10) ";
constexpr std::string_view kRedo = "Redo from start";
constexpr std::array<std::string_view, 10> kOrdinals{"first", "second",  "third",  "fourth", "fifth",
                                                     "sixth", "seventh", "eighth", "ninth",  "tenth"};
constexpr int kHighestTextRow = 29;  // the bottom row is the function-key line's

// The place of a question screen's lines, as the user has always seen them.
struct QuestionLayout {
    int firstChoiceRow;
    int promptRow;
    int promptColumn;
    std::string_view prompt;
};

// Question 4 has its choices from row 15 and its prompt at row 19, column 15, with a blank before
// the closing bracket; question 9 has the same rows, but column 22 and no such blank.
QuestionLayout layoutOf(int k) {
    const bool lower = k == 4 || k == 5 || k == 7 || k == 8 || k == 9;
    const int firstChoiceRow = lower ? 15 : 14;
    const bool tight = k == 1 || k == 3 || k == 9;
    return {firstChoiceRow, firstChoiceRow + 4, k == 7 || k == 9 ? 22 : 15,
            tight ? "Enter selection (1 2 3)" : "Enter selection (1 2 3 )"};
}

// The row starts with `text`. The rest may still show an earlier line: after Enter in a line of several
// rows, the next line is written on the row below the insertion point.
bool rowStartsWith(const ScreenPicture& picture, int row, std::string_view text) {
    return showsAt(picture, row, 1, text);
}

// The first row from `first` to `last` where the picture differs from the grid; 0 when they agree. With
// `cursor`, the grid's cursor cell shows the line editor's cursor on it.
int firstDifferentRow(const ScreenPicture& picture, const TextGrid& grid, int first, int last, Cursor cursor) {
    for (int row = first; row <= last; ++row) {
        for (int column = 1; column <= TextGrid::kColumns; ++column) {
            const bool cursorCell = row == grid.cursorRow() && column == grid.cursorColumn();
            if (!cellShows(picture, row, column, grid.at(row, column), cursorCell ? cursor : Cursor::No)) return row;
        }
    }
    return 0;
}

std::string number(int k) { return std::to_string(k); }

}  // namespace

void RunInvariants::checkpoint(CheckpointEvent event, const ScreenPicture& picture) {
    checkPicture(event, picture);
    // Set before the mode test, since ended needs the last event whatever the mode.
    last_ = event;
    // The dialogue checks know mode 12 only; a picture in another mode has had its size, colours
    // and cursor looked at and no more.
    if (picture.mode != 12) return;
    if (event == CheckpointEvent::Line) {
        line_ = placeLine(picture);
        if (!line_) broken("a line read under a prompt that is none of the dialogue's");
    } else if (event == CheckpointEvent::Key) {
        if (showsAt(picture, 23, 25, "PRESS ANY KEY TO CONTINUE.")) checkBanner(picture);
        if (showsAt(picture, 15, 20, "Your score is:")) checkScore(picture);
    }
}

void RunInvariants::checkPicture(CheckpointEvent event, const ScreenPicture& picture) {
    const std::string at = " (at a \"" + std::string(nameOf(event)) + "\" checkpoint)";
    const ScreenMode* mode = findScreenMode(picture.mode);
    if (mode == nullptr || picture.width != mode->width || picture.height != mode->height) {
        // Without a known mode there are no limits to hold the colours and the cursor against, so
        // the other checks are left out.
        return broken("a screen of a known mode and its size" + at);
    }
    for (const uint8_t colour : picture.pixels) {
        if (colour >= mode->colours) return broken("only the colours of mode " + number(picture.mode) + at);
    }
    // One column past the last is allowed, where the cursor waits after a full row: column 81 in
    // mode 12.
    if (picture.cursorRow < 1 || picture.cursorRow > mode->rows || picture.cursorColumn < 1 ||
        picture.cursorColumn > mode->columns + 1) {
        broken("the text cursor on the grid, at " + number(picture.cursorRow) + "," + number(picture.cursorColumn) +
               at);
    }
}

std::optional<RunInvariants::LineFor> RunInvariants::placeLine(const ScreenPicture& picture) {
    const int row = picture.cursorRow;
    // Tested first, because the row above now holds this message and not the prompt that
    // authoringLine looks for. The rejected line returned no field, so line_ still names its
    // answer.
    if (row >= 2 && rowStartsWith(picture, row - 1, kRedo)) return line_;  // the same answer asked again
    // The prompt is 69 characters long, so a line just begun has the cursor at column 70.
    if (picture.cursorColumn == static_cast<int>(kCountPrompt.size()) + 1 && showsAt(picture, row, 1, kCountPrompt)) {
        return LineFor{Field::Count};
    }
    if (const auto k = questionScreen(picture)) {
        checkQuestionScreen(picture, *k);
        return LineFor{Field::Selection, *k};
    }
    if (row >= 2 && picture.cursorColumn == 3 && showsAt(picture, row, 1, "? ")) return authoringLine(picture, row - 1);
    return std::nullopt;
}

std::optional<RunInvariants::LineFor> RunInvariants::authoringLine(const ScreenPicture& picture, int row) {
    if (rowStartsWith(picture, row, "What would you like the title of your quiz to be?")) return LineFor{Field::Title};
    for (int k = 1; k <= 10; ++k) {
        const std::string prompt = "What would you like the " + std::string(kOrdinals[k - 1]) + " question to be?";
        if (rowStartsWith(picture, row, prompt)) {
            // The prompts for the choices and the answer bear no number, so the question they
            // belong to is remembered from here.
            authoringQuestion_ = k;
            return LineFor{Field::Question, k};
        }
    }
    if (authoringQuestion_ == 0) return std::nullopt;
    constexpr std::array<std::pair<std::string_view, Field>, 4> kAnswers{{
        {"Okay, and what would you like the first choice of 3 to to be?", Field::Choice1},
        {"And second?", Field::Choice2},
        {"And finally, third.", Field::Choice3},
        {"Okay. And which answer is correct? (1, 2 or 3?)", Field::Answer},
    }};
    for (const auto& [prompt, field] : kAnswers) {
        if (rowStartsWith(picture, row, prompt)) return LineFor{field, authoringQuestion_};
    }
    return std::nullopt;
}

std::optional<int> RunInvariants::questionScreen(const ScreenPicture& picture) const {
    std::optional<int> k;
    // 10 goes first, because its screen also starts with the text for question 1. The blank asked
    // for at column 26, right after the digit at column 25, keeps the two apart as well.
    if (showsAt(picture, 10, 15, "Question #10")) {
        k = 10;
    } else {
        for (int d = 1; d <= 9 && !k; ++d) {
            if (showsAt(picture, 10, 15, "Question #" + number(d)) && cellShows(picture, 10, 26, ' ')) k = d;
        }
    }
    if (!k) return std::nullopt;
    // Only where the selection prompt has just been written; a second try stands lower, at column 1.
    const QuestionLayout layout = layoutOf(*k);
    // The 2 is for the question mark and blank after the prompt: on question 1 the cursor must be
    // at row 18, column 15 + 23 + 2 = 40.
    const bool atPrompt = picture.cursorRow == layout.promptRow &&
                          picture.cursorColumn == layout.promptColumn + static_cast<int>(layout.prompt.size()) + 2;
    return atPrompt ? k : std::nullopt;
}

void RunInvariants::checkQuestionScreen(const ScreenPicture& picture, int k) {
    ++seen_.questionScreens;
    // The counter has just gone up, so the nth screen must be question n; a repeated or skipped
    // one breaks the promise.
    if (k != seen_.questionScreens) broken("the question screens in order from 1, question " + number(k));
    Entered& entered = entered_[static_cast<std::size_t>(k - 1)];
    if (!entered.questionEntered) broken("question " + number(k) + " shown, but never entered");

    const QuestionLayout layout = layoutOf(k);
    TextGrid grid;
    grid.locate(10, 15);
    grid.printLine("Question #" + number(k));
    grid.locate(12, 15);
    grid.printLine(entered.question);
    for (int j = 0; j < 3; ++j) {
        grid.locate(layout.firstChoiceRow + j, 22);
        grid.printText(number(j + 1) + ")");
        grid.printLine(entered.choices[static_cast<std::size_t>(j)]);
    }
    grid.locate(layout.promptRow, layout.promptColumn);
    grid.writeText(std::string(layout.prompt) + "? ");
    // All columns of rows 1 to 29 are compared, so stray text beside the question or left from an
    // earlier screen is found too.
    if (const int row = firstDifferentRow(picture, grid, 1, kHighestTextRow, Cursor::Yes)) {
        broken("question screen " + number(k) + " shows the question and choices last entered (row " + number(row) +
               " differs)");
    }
}

void RunInvariants::checkBanner(const ScreenPicture& picture) {
    ++seen_.banners;
    if (!titleEntered_) broken("a banner before any title was entered");
    TextGrid grid;
    grid.locate(10, 30);
    grid.printText("***");
    grid.printText(title_);
    grid.printLine("***");
    // The banner takes rows 10 to 15 at most; the instructions start at row 16.
    if (const int row = firstDifferentRow(picture, grid, 10, 15, Cursor::No)) {
        broken("the banner shows the title last entered (row " + number(row) + " differs)");
    }
}

void RunInvariants::checkScore(const ScreenPicture& picture) {
    ++seen_.scoreScreens;
    int points = 0;
    for (const Entered& entered : entered_) {
        // Compared as text: with the answer 2, the selection 2 earns 10 points and 02 none. A
        // question without a selection adds nothing.
        if (entered.selection && *entered.selection == entered.answer) points += 10;
    }
    TextGrid grid;
    grid.locate(15, 20);
    grid.printText("Your score is:");
    grid.printText(" " + number(points) + " ");
    grid.printLine("out of a possible:");
    if (firstDifferentRow(picture, grid, 15, 15, Cursor::No) != 0) {
        broken("the score is 10 for each selection equal to its answer: " + number(points));
    }
}

void RunInvariants::fieldAccepted(std::string_view field) {
    if (!line_) return broken("a field returned for no line the checks placed");
    const LineFor line = *line_;
    // Spent once used, so that a second field without a new line checkpoint is reported and not
    // filed under the old answer.
    line_.reset();
    // The count and the title have no question number; they get the first slot only to bind the
    // reference and leave it untouched.
    Entered& entered = entered_[static_cast<std::size_t>(line.question > 0 ? line.question - 1 : 0)];
    switch (line.field) {
        case Field::Count: break;
        case Field::Title:
            title_ = field;
            titleEntered_ = true;
            break;
        // A later entry replaces the earlier one, so a question typed again after BACK or RESTART
        // is expected on its screen with the last text.
        case Field::Question:
            entered.question = field;
            entered.questionEntered = true;
            break;
        case Field::Choice1: entered.choices[0] = field; break;
        case Field::Choice2: entered.choices[1] = field; break;
        case Field::Choice3: entered.choices[2] = field; break;
        case Field::Answer: entered.answer = field; break;
        case Field::Selection: entered.selection = std::string(field); break;
    }
}

void RunInvariants::ended(int status) {
    // Status and last checkpoint must agree: status 0 after a script end breaks the promise, just
    // as a script-end status after an exit does.
    const bool byExit = status == 0 && last_ == CheckpointEvent::Exit;
    const bool byKeysRunningOut = status == kScriptEndStatus && last_ == CheckpointEvent::ScriptEnd;
    if (!byExit && !byKeysRunningOut) {
        broken("the run ends by its exit or at a key wait when the keys run out, not with status " + number(status));
    }
}

}  // namespace askalot::testing
