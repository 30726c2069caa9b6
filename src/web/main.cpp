// askalot in a web page: the program on the page's canvas, keyboard and audio. A quiz is offered to the
// page as a link once it is written; a link the page was opened with has its author's part typed.

#include <emscripten.h>

#include <string>
#include <vector>

#include "app/program_run.h"
#include "backends/web/web_platform.h"
#include "machine/code_page_437.h"
#include "machine/utf8.h"
#include "web/quiz_link.h"

namespace {

// clang-format off
EM_JS(void, tellPageOfEnd, (int status), {
    if (Module.onProgramEnd) Module.onProgramEnd(status);
});
// clang-format on

// The bytes of the quiz the page's link carries, or -1 when it carries none.
// clang-format off
EM_JS(int, sharedQuizLength, (), {
    return Module.sharedQuiz ? Module.sharedQuiz.length : -1;
});
// clang-format on

// clang-format off
EM_JS(void, copySharedQuiz, (uint8_t* out), {
    HEAPU8.set(Module.sharedQuiz, out);
});
// clang-format on

// clang-format off
EM_JS(void, tellPageOfSharedQuiz, (const char* title, const char* problem), {
    if (Module.onSharedQuiz) Module.onSharedQuiz(UTF8ToString(title), UTF8ToString(problem));
});
// clang-format on

// clang-format off
EM_JS(void, tellPageOfQuiz, (const uint8_t* bytes, int length, const char* title), {
    if (Module.onQuizWritten) Module.onQuizWritten(HEAPU8.slice(bytes, bytes + length), UTF8ToString(title));
});
// clang-format on

std::string utf8Of(const std::string& text) {
    std::string utf8;
    for (const char ch : text) askalot::appendUtf8(utf8, askalot::unicodeOf(static_cast<uint8_t>(ch)));
    return utf8;
}

void typeSharedQuiz(askalot::WebPlatform& page) {
    const int length = sharedQuizLength();
    if (length < 0) return;
    std::vector<uint8_t> bytes(static_cast<std::size_t>(length));
    if (length > 0) copySharedQuiz(bytes.data());
    const askalot::QuizFromLink fromLink = askalot::quizOfLinkBytes(bytes);
    if (!fromLink.quiz) {
        tellPageOfSharedQuiz("", fromLink.problem.c_str());
        return;
    }
    page.typeForTheUser(askalot::keysOfAuthor(*fromLink.quiz));
    tellPageOfSharedQuiz(utf8Of(fromLink.quiz->title).c_str(), "");
}

void offerQuiz(const askalot::QuizDefinition& quiz) {
    const std::vector<uint8_t> bytes = askalot::quizLinkBytes(quiz);
    tellPageOfQuiz(bytes.data(), static_cast<int>(bytes.size()), utf8Of(quiz.title).c_str());
}

}  // namespace

int main() {
    const askalot::RunEnd end = askalot::runOnPlatform(
        [](askalot::SoundQueue& queue) {
            auto page = std::make_unique<askalot::WebPlatform>(queue);
            typeSharedQuiz(*page);
            return page;
        },
        [](askalot::Services& services) { askalot::runProgramTellingQuiz(services, offerQuiz); });
    tellPageOfEnd(end.status);
    return end.status;
}
