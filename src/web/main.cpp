// askalot in a web page: the program on the page's canvas, keyboard and audio.

#include <emscripten.h>

#include "app/driver.h"
#include "backends/web/web_platform.h"
#include "machine/program_end.h"
#include "machine/sound_queue.h"
#include "services/services.h"

namespace {

// clang-format off
EM_JS(void, tellPageOfEnd, (int status), {
    if (Module.onProgramEnd) Module.onProgramEnd(status);
});
// clang-format on

}  // namespace

int main() {
    int status = 0;
    {
        askalot::SoundQueue queue;
        askalot::WebPlatform page(queue);
        askalot::Services services(page, queue);
        try {
            askalot::runProgram(services);
        } catch (const askalot::ProgramEnd& end) {
            status = end.status;
        }
    }
    tellPageOfEnd(status);
    return status;
}
