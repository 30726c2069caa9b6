#pragma once
// Scenario helpers for the authoring and quiz-taking dialogue: the keys that write a quiz, and readers
// for the rows and checkpoints of the run they drive.

#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "support/headless_run.h"

namespace askalot::testing {

// The five answers of one question, each a typed line: its text, three choices and the correct answer.
struct TypedQuestion {
    std::string text;
    std::string choice1 = "Red";
    std::string choice2 = "Green";
    std::string choice3 = "Blue";
    std::string answer = "2";
};

std::string typedLines(const TypedQuestion& question);

// Question k, answered "2", with the text "Question k?".
TypedQuestion numberedQuestion(int k);

// The keys from the count prompt to the last confirmation: count, title, then questions 1 to n.
std::string authoringKeys(std::string_view count, std::string_view title, int questions);

// The keys from the intro's key prompt to the end of the run: a key, each selection with a key for its
// verdict, a key for the score and one for the closing screen.
std::string takingKeys(const std::vector<std::string>& selections);

// A text of n letters whose every position can be told apart: first, the letter after it, and so on,
// round the alphabet.
std::string lettered(std::size_t n, char first = 'A');

// A whole text row of 80 columns: `text` starting at `column`, blanks elsewhere.
std::string placed(int column, std::string_view text);

// A whole text row as a line checkpoint shows it: the editor's cursor, an inverted blank (the full block,
// 219), in the cell at `column`, where typing starts.
std::string withCursor(std::string row, int column);
// `rows` as the snapshot of the line checkpoint `line` shows them, with the cursor at its cell.
std::map<int, std::string> withCursor(const ManifestEntry& line, std::map<int, std::string> rows);

// Every row of a mode-12 snapshot: the rows given (whole rows, as from `placed`) and blank rows elsewhere.
void expectScreen(const Snapshot& snapshot, const std::map<int, std::string>& rows);

// The nth (from 0) checkpoint of one event, and its snapshot.
const ManifestEntry& entryOf(const HeadlessResult& result, CheckpointEvent event, std::size_t nth);
const Snapshot& snapshotOf(const HeadlessResult& result, CheckpointEvent event, std::size_t nth);
const Snapshot& snapshotOf(const HeadlessResult& result, const ManifestEntry& entry);
// The first checkpoint of an event after the checkpoint `after`.
const ManifestEntry& nextEntryOf(const HeadlessResult& result, CheckpointEvent event, const ManifestEntry& after);

}  // namespace askalot::testing
