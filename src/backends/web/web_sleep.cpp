#include "backends/web/web_sleep.h"

#include <emscripten.h>

namespace askalot {

namespace {

// The one sleep in progress: its resolve function, its timer, and its turns through the message channel,
// numbered so that a turn still on its way from a sleep that a key ended does not count for the next.
// clang-format off
EM_ASYNC_JS(void, sleepInPage, (double untilMilliseconds), {
    await new Promise(resolve => {
        const channel = Module.askalotChannel || (Module.askalotChannel = new MessageChannel());
        const sleep = {timer : 0, number : (Module.askalotSleeps = (Module.askalotSleeps || 0) + 1)};
        const finish = () => {
            if (Module.askalotSleep !== sleep) return;
            Module.askalotSleep = null;
            clearTimeout(sleep.timer);
            channel.port1.onmessage = null;
            resolve();
        };
        const turn = then => {
            channel.port1.onmessage = message => {
                if (message.data === sleep.number) then();
            };
            channel.port2.postMessage(sleep.number);
        };
        sleep.finish = finish;
        Module.askalotSleep = sleep;
        if (untilMilliseconds === Infinity) return;
        if (untilMilliseconds < 0) return turn(finish);  // one turn of the page
        const step = () => {
            const left = untilMilliseconds - performance.now();
            if (left <= 0) return finish();
            if (left > 6) {
                sleep.timer = setTimeout(step, left - 5);
            } else {
                turn(step);
            }
        };
        step();
    });
});
// clang-format on

// clang-format off
EM_JS(void, wakeInPage, (), {
    if (Module.askalotSleep) Module.askalotSleep.finish();
});
// clang-format on

}  // namespace

void sleepUntil(Time until, double originMilliseconds) {
    if (until == kForever) {
        sleepInPage(__builtin_inf());
        return;
    }
    const double milliseconds = std::chrono::duration<double, std::milli>(until).count();
    sleepInPage(originMilliseconds + milliseconds);
}

void wakeFromSleep() { wakeInPage(); }

void yieldToPage() { sleepInPage(-1); }

}  // namespace askalot
