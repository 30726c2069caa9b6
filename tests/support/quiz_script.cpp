/*
 * Builds the key scripts that write and take a quiz, and compares the resulting screens with
 * expected rows. Keys are plain strings joined in the order of the dialogue, with a newline as
 * Enter. Expected rows are whole 80-column strings, put together with placed and withCursor and
 * handed to expectScreen by row number. The checkpoint readers throw std::out_of_range when
 * nothing fits.
 */
#include "support/quiz_script.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace askalot::testing {

std::string typedLines(const TypedQuestion& question) {
    return question.text + "\n" + question.choice1 + "\n" + question.choice2 + "\n" + question.choice3 + "\n" +
           question.answer + "\n";
}

TypedQuestion numberedQuestion(int k) { return {.text = "Question " + std::to_string(k) + "?"}; }

std::string authoringKeys(std::string_view count, std::string_view title, int questions) {
    std::string keys = std::string(count) + "\n" + std::string(title) + "\n";
    for (int k = 1; k <= questions; ++k) keys += typedLines(numberedQuestion(k));
    return keys;
}

std::string takingKeys(const std::vector<std::string>& selections) {
    // Single-key prompts take a letter and no Enter, which would otherwise be typed into the next line.
    std::string keys = "k";
    // Selections 1 and 2 give k, 1, Enter, k, 2, Enter, k, and the return adds the last two k.
    for (const std::string& selection : selections) keys += selection + "\nk";
    return keys + "kk";
}

std::string lettered(std::size_t n, char first) {
    std::string text;
    for (std::size_t i = 0; i < n; ++i) text += static_cast<char>(first + static_cast<char>(i % 26));
    return text;
}

std::string placed(int column, std::string_view text) {
    std::string row(80, ' ');
    row.replace(static_cast<std::size_t>(column - 1), text.size(), text);
    // Text running past column 80 makes the row longer, and the cut restores its width: 5
    // characters at column 78 give 82, of which 80 stay.
    row.resize(80);
    return row;
}

std::string withCursor(std::string row, int column) {
    row.at(static_cast<std::size_t>(column - 1)) = '\xDB';
    return row;
}

std::map<int, std::string> withCursor(const ManifestEntry& line, std::map<int, std::string> rows) {
    // A cursor pending after a full row stands where the next character goes.
    const bool pending = line.column > 80;
    const int row = pending ? line.row + 1 : line.row;
    // A row the caller gave is left as it is and only a missing one starts blank; the cursor is
    // then set into either.
    const auto [at, added] = rows.try_emplace(row, std::string(80, ' '));
    at->second = withCursor(at->second, pending ? 1 : line.column);
    return rows;
}

void expectScreen(const Snapshot& snapshot, const std::map<int, std::string>& rows) {
    for (int row = 1; row <= 30; ++row) {
        const auto given = rows.find(row);
        EXPECT_EQ(rowText(snapshot, row), given == rows.end() ? std::string(80, ' ') : given->second) << "row " << row;
    }
}

const ManifestEntry& entryOf(const HeadlessResult& result, CheckpointEvent event, std::size_t nth) {
    const std::vector<std::size_t> indexes = indexesOf(result, event);
    if (nth >= indexes.size()) {
        throw std::out_of_range("the run has " + std::to_string(indexes.size()) + " \"" + std::string(nameOf(event)) +
                                "\" checkpoints, not " + std::to_string(nth + 1));
    }
    return result.manifest[indexes[nth]];
}

const ManifestEntry& nextEntryOf(const HeadlessResult& result, CheckpointEvent event, const ManifestEntry& after) {
    // Sequence numbers start at 1, so the seq of an entry is also the index of the one after it,
    // and `after` itself is passed over.
    for (auto i = static_cast<std::size_t>(after.seq); i < result.manifest.size(); ++i) {
        if (result.manifest[i].event == event) return result.manifest[i];
    }
    throw std::out_of_range("no \"" + std::string(nameOf(event)) + "\" checkpoint after " + std::to_string(after.seq));
}

const Snapshot& snapshotOf(const HeadlessResult& result, const ManifestEntry& entry) {
    return result.snapshots[static_cast<std::size_t>(entry.seq - 1)];
}

const Snapshot& snapshotOf(const HeadlessResult& result, CheckpointEvent event, std::size_t nth) {
    return snapshotOf(result, entryOf(result, event, nth));
}

}  // namespace askalot::testing
