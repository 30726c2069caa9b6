#include "backends/web/web_sleep.h"

#include <emscripten.h>

namespace askalot {

namespace {

// The one sleep in progress: its resolve function, its timer, and the turns through the message channel.
EM_ASYNC_JS(void, sleepInPage, (double untilMilliseconds), {
    await new Promise(resolve => {
        const sleep = {timer : 0};
        const channel = Module.askalotChannel || (Module.askalotChannel = new MessageChannel());
        const finish = () => {
            if (Module.askalotSleep !== sleep) return;
            Module.askalotSleep = null;
            clearTimeout(sleep.timer);
            channel.port1.onmessage = null;
            resolve();
        };
        sleep.finish = finish;
        Module.askalotSleep = sleep;
        if (untilMilliseconds === Infinity) return;
        if (untilMilliseconds < 0) {  // one turn of the page
            channel.port1.onmessage = finish;
            channel.port2.postMessage(0);
            return;
        }
        const step = () => {
            const left = untilMilliseconds - performance.now();
            if (left <= 0) return finish();
            if (left > 6) {
                sleep.timer = setTimeout(step, left - 5);
            } else {
                channel.port1.onmessage = step;
                channel.port2.postMessage(0);
            }
        };
        step();
    });
});

EM_JS(void, wakeInPage, (), {
    if (Module.askalotSleep) Module.askalotSleep.finish();
});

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
