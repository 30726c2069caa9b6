// The screen's text, kept by the text screen beside the pixels, read at every checkpoint of whole runs:
// it must say what the pixels show, hold the line being typed, and list what was printed.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "app/program_run.h"
#include "backends/virtual/run_observer.h"
#include "backends/virtual/virtual_platform.h"
#include "machine/screen.h"
#include "machine/screen_mode.h"
#include "machine/sound_queue.h"
#include "runner/headless_runner.h"
#include "runner/key_script.h"
#include "support/screen_text.h"

namespace askalot {
namespace {

// What one checkpoint showed, as the screen's text has it.
struct Seen {
    CheckpointEvent event;
    int mode;
    std::vector<std::string> rows;  // from row 1, as UTF-8
    std::optional<TypedLine> typed;
    std::string pictureWords;
    std::vector<std::string> printedSinceLast;  // lines printed since the checkpoint before, the last maybe growing
};

struct CellsRun {
    std::vector<Seen> seen;
    std::vector<std::string> disagreements;  // cells whose character the pixels do not show
    int glyphCellsChecked = 0;
};

class CellsWatcher final : public RunObserver {
public:
    explicit CellsWatcher(CellsRun& run) : run_(run) {}

    void checkpointReached(const Checkpoint& checkpoint, Time, const Screen& screen) override {
        look(checkpoint.event, screen);
    }
    void scriptEnded(Time, const Screen& screen) override { look(CheckpointEvent::ScriptEnd, screen); }
    void soundStarted(uint64_t, SoundItem) override {}
    void audioRendered(std::span<const int16_t>) override {}
    void clockAdvanced(Time, const Screen&) override {}

private:
    void look(CheckpointEvent event, const Screen& screen) {
        const ScreenText& text = screen.text();
        const ScreenMode& mode = *findScreenMode(screen.mode());
        Seen seen{event, screen.mode(), {}, text.typedLine(), text.pictureWords(), {}};
        for (int row = 1; row <= text.rows(); ++row) {
            seen.rows.push_back(text.rowText(row));
            compareWithPixels(screen, mode, row);
        }
        for (const PrintedLine& line : text.printedLines()) {
            const bool older = line.finished && line.number <= lastPrintedNumber_;
            if (!older) seen.printedSinceLast.push_back(line.text);
        }
        if (!text.printedLines().empty()) lastPrintedNumber_ = text.printedLines().back().number;
        run_.seen.push_back(std::move(seen));
    }

    // A cell whose pixels show a glyph must hold that character; a cell under a drawing or under the
    // editor's cursor shows none and is not read.
    void compareWithPixels(const Screen& screen, const ScreenMode& mode, int row) {
        if (screen.mode() == kTextMode.number) return;  // the start-up screen is the system's
        const std::string shown = testing::rowText(screen, row, mode.columns, mode.cellWidth, mode.cellHeight);
        for (int column = 1; column <= mode.columns; ++column) {
            const char pixels = shown[static_cast<std::size_t>(column - 1)];
            // Only printable ASCII is ever written: anything else the pixels seem to show is a drawing.
            if (pixels == '?' || pixels < ' ' || pixels > '~') continue;
            if (pixels != ' ') ++run_.glyphCellsChecked;
            const char kept = static_cast<char>(screen.text().cell(row, column));
            if (kept != pixels) {
                run_.disagreements.push_back("checkpoint " + std::to_string(run_.seen.size() + 1) + " row " +
                                             std::to_string(row) + " column " + std::to_string(column) +
                                             ": pixels show '" + pixels + "', the cell holds '" + kept + "'");
            }
        }
    }

    CellsRun& run_;
    uint64_t lastPrintedNumber_ = 0;
};

CellsRun runWatchingCells(std::string_view script) {
    KeyScript keys = parseKeyScript(script);
    EXPECT_FALSE(keys.error.has_value());
    CellsRun run;
    CellsWatcher watcher(run);
    runOnPlatform([&](SoundQueue& queue) {
        return std::make_unique<VirtualPlatform>(queue, std::move(keys.presses), kNoonCentiseconds, watcher);
    });
    return run;
}

const Seen& lastSeen(const CellsRun& run, CheckpointEvent event) {
    const auto found =
        std::find_if(run.seen.rbegin(), run.seen.rend(), [&](const Seen& s) { return s.event == event; });
    if (found == run.seen.rend()) throw std::out_of_range("no such checkpoint");
    return *found;
}

bool shows(const Seen& seen, std::string_view text) {
    return std::any_of(seen.rows.begin(), seen.rows.end(),
                       [&](const std::string& row) { return row.find(text) != std::string::npos; });
}

constexpr std::string_view kCountPrompt = "How many questions would you like in this quiz? (1 - 10, default 10) ";
constexpr std::string_view kOneQuestion = "1\nCapitals\nWhat is the capital of France?\nLyon\nParis\nNice\n2\n 2\n   ";

std::string tenLongQuestions() {
    std::string keys = "10\n\"Ten, of them\"\n";
    for (int i = 1; i <= 10; ++i) {
        const std::string n = std::to_string(i);
        keys += "Question " + n + " runs on past the end of its row, so that it wraps onto the next row of the " +
                "screen?\nA" + n + "\nB" + n + "\nC" + n + "\n" + std::to_string(i % 3 + 1) + "\n";
    }
    keys += " ";
    for (int i = 1; i <= 10; ++i) keys += std::to_string((i + 1) % 3 + 1) + "\n ";
    return keys + "   ";
}

TEST(TextScreenCells, SayWhatThePixelsShowAtEveryCheckpointOfWholeRuns) {
    const std::string scripts[] = {
        std::string(kOneQuestion),
        tenLongQuestions(),
        // Editing keys, a line that breaks the field rules, RESTART and BACK, then Ctrl+Break at a line.
        "2\nab<Home><Ins>x<End><Left><Del>\nq,r\n\"q, r\"\nRESTART\n1\nT\nBACK\nQ\nA\nB\nC\n4\n3\n<Ctrl+Break> ",
    };
    for (const std::string& script : scripts) {
        const CellsRun run = runWatchingCells(script);
        EXPECT_GT(run.seen.size(), 20U);
        EXPECT_GT(run.glyphCellsChecked, 500);
        EXPECT_TRUE(run.disagreements.empty())
            << run.disagreements.size()
            << " cells, the first: " << (run.disagreements.empty() ? "" : run.disagreements.front());
    }
}

TEST(TextScreenCells, HoldEveryRowOfAQuestionAndWhatItPrinted) {
    const CellsRun run = runWatchingCells(kOneQuestion);
    const auto question = std::find_if(run.seen.begin(), run.seen.end(), [](const Seen& s) {
        return s.event == CheckpointEvent::Line && shows(s, "Question #1");
    });
    ASSERT_NE(question, run.seen.end());
    EXPECT_EQ(question->rows[9], "              Question #1");
    EXPECT_EQ(question->rows[11], "              What is the capital of France?");
    EXPECT_EQ(question->rows[13], "                     1)Lyon");
    EXPECT_EQ(question->rows[14], "                     2)Paris");
    EXPECT_EQ(question->rows[15], "                     3)Nice");
    EXPECT_EQ(question->rows[17], "              Enter selection (1 2 3)?");
    EXPECT_EQ(question->printedSinceLast,
              (std::vector<std::string>{"Question #1", "What is the capital of France?", "1)Lyon", "2)Paris", "3)Nice",
                                        "Enter selection (1 2 3)? "}));
    EXPECT_EQ(question->typed, (TypedLine{.text = "", .point = 0, .insertMode = false}));

    const auto scored = std::find_if(run.seen.begin(), run.seen.end(),
                                     [](const Seen& s) { return shows(s, "Your score is: 10 out of a possible:"); });
    ASSERT_NE(scored, run.seen.end());
    const Seen& score = *scored;
    EXPECT_EQ(score.event, CheckpointEvent::Key);
    EXPECT_EQ(score.printedSinceLast,
              (std::vector<std::string>{"Your score is: 10 out of a possible:",
                                        "                                     10.", "Press any key to continue."}));
    EXPECT_FALSE(score.typed.has_value());
}

TEST(TextScreenCells, HoldTheLineBeingTypedWithItsInsertionPoint) {
    struct Case {
        std::string_view typed;  // at the count prompt, where the script ends
        TypedLine line;
    };
    const Case cases[] = {
        {"", {.text = "", .point = 0, .insertMode = false}},
        {"ab<Home><Ins>", {.text = "ab", .point = 0, .insertMode = true}},
        {"abc<Left><Left>x", {.text = "axc", .point = 2, .insertMode = false}},
        {"abc<Ins><Home>", {.text = "abc", .point = 0, .insertMode = false}},
    };
    for (const Case& c : cases) {
        const CellsRun run = runWatchingCells(c.typed);
        const Seen& end = lastSeen(run, CheckpointEvent::ScriptEnd);
        EXPECT_EQ(end.typed, c.line) << c.typed;
        // The row shows the prompt and the typed text; the cursor is not a character.
        std::string row = std::string(kCountPrompt) + c.line.text;
        while (row.ends_with(' ')) row.pop_back();
        EXPECT_EQ(end.rows[0], row) << c.typed;
    }
}

TEST(TextScreenCells, NameTheOpeningsPicturesAndOnlyThose) {
    const CellsRun run = runWatchingCells("1\n");
    ASSERT_GE(run.seen.size(), 3U);
    // The bursts' banner, the logo's title flashes, then the welcome screens in mode 12.
    EXPECT_EQ(run.seen.front().event, CheckpointEvent::Sleep);
    EXPECT_EQ(run.seen.front().pictureWords, "Colour bursts in shades of blue");
    EXPECT_TRUE(shows(run.seen.front(), "          Welcome, to the...."));
    int logoCheckpoints = 0;
    for (const Seen& seen : run.seen) {
        if (seen.mode == 13 && seen.event == CheckpointEvent::Pause) {
            ++logoCheckpoints;
            EXPECT_EQ(seen.pictureWords, "Brindlecote");
        }
        if (seen.mode == 12) {
            EXPECT_EQ(seen.pictureWords, "");
        }
    }
    EXPECT_GT(logoCheckpoints, 20);
    // The title flashes twenty times; it was printed, as far as a reader is told, once.
    int titles = 0;
    for (const Seen& seen : run.seen)
        titles += static_cast<int>(std::count(seen.printedSinceLast.begin(), seen.printedSinceLast.end(), "Askalot!"));
    EXPECT_EQ(titles, 1);
}

}  // namespace
}  // namespace askalot
