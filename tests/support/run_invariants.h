#pragma once
// The promises a whole run keeps under any keys, checked at each checkpoint as the user sees the screen:
//   - every picture holds only colours of its mode, and the text cursor stays on the grid;
//   - each question screen shows the question and choices last entered for its slot (across RESTART and
//     BACK), the banner the title last entered, and the score screen 10 points for every selection that
//     equals the answer last entered for its question;
//   - a run ends by its exit or where the keys ran out at a key wait.
// What was entered comes from the fields that line input returned, each filed under the prompt that the
// screen showed when its line began (the question that row names, or the question screen's number).

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "machine/platform.h"
#include "support/screen_picture.h"

namespace askalot::testing {

class RunInvariants {
public:
    using Report = std::function<void(const std::string& broken)>;
    explicit RunInvariants(Report report) : report_(std::move(report)) {}

    void checkpoint(CheckpointEvent event, const ScreenPicture& picture);
    // A field that line input returned, for the line begun at the last "line" checkpoint.
    void fieldAccepted(std::string_view field);
    // The run's exit status, once it has ended.
    void ended(int status);

    // How much of the run the record checks saw.
    struct Seen {
        int questionScreens = 0;
        int banners = 0;
        int scoreScreens = 0;
    };
    const Seen& seen() const { return seen_; }

private:
    enum class Field { Count, Title, Question, Choice1, Choice2, Choice3, Answer, Selection };
    struct LineFor {
        Field field;
        int question = 0;  // 1 to 10 where the field belongs to one
    };
    struct Entered {
        bool questionEntered = false;
        std::string question;
        std::array<std::string, 3> choices;
        std::string answer;
        std::optional<std::string> selection;
    };

    void checkPicture(CheckpointEvent event, const ScreenPicture& picture);
    std::optional<LineFor> placeLine(const ScreenPicture& picture);
    std::optional<LineFor> authoringLine(const ScreenPicture& picture, int row);
    std::optional<int> questionScreen(const ScreenPicture& picture) const;
    void checkQuestionScreen(const ScreenPicture& picture, int k);
    void checkBanner(const ScreenPicture& picture);
    void checkScore(const ScreenPicture& picture);
    void broken(const std::string& promise) { report_(promise); }

    Report report_;
    std::optional<LineFor> line_;
    int authoringQuestion_ = 0;
    bool titleEntered_ = false;
    std::string title_;
    std::array<Entered, 10> entered_{};
    std::optional<CheckpointEvent> last_;
    Seen seen_;
};

}  // namespace askalot::testing
