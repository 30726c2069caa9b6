// askalot in a web page: the program on the page's canvas, keyboard and audio.

#include <emscripten.h>

#include "app/program_run.h"
#include "backends/web/web_platform.h"

namespace {

// clang-format off
EM_JS(void, tellPageOfEnd, (int status), {
    if (Module.onProgramEnd) Module.onProgramEnd(status);
});
// clang-format on

}  // namespace

int main() {
    const askalot::RunEnd end = askalot::runOnPlatform(
        [](askalot::SoundQueue& queue) { return std::make_unique<askalot::WebPlatform>(queue); });
    tellPageOfEnd(end.status);
    return end.status;
}
