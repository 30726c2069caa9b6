#include "backends/web/web_page_input.h"

#include <emscripten.h>

#include <cstdlib>
#include <string>

#include "backends/web/web_keys.h"
#include "backends/web/web_platform.h"
#include "backends/web/web_text_input.h"

namespace askalot {

namespace {

WebPlatform* listener = nullptr;

// The page's kept presses, oldest first: {key, code, shift, ctrl, alt, meta} as a key event has them, or
// {text: true, type, data, composedBefore} as an input event has them.
// clang-format off
EM_JS(int, pageInputsWaiting, (), {
    return Module.pageInputs ? Module.pageInputs.length : 0;
});
EM_JS(int, flagOfPageInput, (const char* name), {
    return Module.pageInputs[0][UTF8ToString(name)] ? 1 : 0;
});
EM_JS(char*, copyOfPageInputField, (const char* name), {
    const value = String(Module.pageInputs[0][UTF8ToString(name)] || '');
    const size = lengthBytesUTF8(value) + 1;
    const copy = _malloc(size);
    stringToUTF8(value, copy, size);
    return copy;
});
EM_JS(void, dropPageInput, (), {
    Module.pageInputs.shift();
});
EM_JS(void, tellPageProgramListens, (int listens), {
    Module.programListens = listens !== 0;
});
// clang-format on

std::string fieldOfPageInput(const char* name) {
    char* copy = copyOfPageInputField(name);
    std::string field(copy);
    std::free(copy);
    return field;
}

void takePageInput(WebPlatform& platform) {
    if (flagOfPageInput("text") != 0) {
        const std::string type = fieldOfPageInput("type");
        const std::string data = fieldOfPageInput("data");
        const std::string composedBefore = fieldOfPageInput("composedBefore");
        for (const Input& input : inputsOfBrowserText({.type = type, .data = data, .composedBefore = composedBefore})) {
            platform.receive(input);
        }
        return;
    }
    const std::string key = fieldOfPageInput("key");
    const std::string code = fieldOfPageInput("code");
    const BrowserKeyMeaning meaning = meaningOfBrowserKey({.key = key,
                                                           .code = code,
                                                           .shift = flagOfPageInput("shift") != 0,
                                                           .ctrl = flagOfPageInput("ctrl") != 0,
                                                           .alt = flagOfPageInput("alt") != 0,
                                                           .meta = flagOfPageInput("meta") != 0});
    // Full screen needs the user's own gesture, which a kept key no longer is.
    if (meaning.kind == BrowserKeyMeaning::Kind::Press) platform.receive(meaning.input);
}

}  // namespace

}  // namespace askalot

// The page calls this after keeping a press while the program listens.
extern "C" EMSCRIPTEN_KEEPALIVE void askalot_take_page_inputs() {
    if (askalot::listener == nullptr) return;
    while (askalot::pageInputsWaiting() > 0) {
        askalot::takePageInput(*askalot::listener);
        askalot::dropPageInput();
    }
}

namespace askalot {

void listenToPageInputs(WebPlatform& platform) {
    listener = &platform;
    tellPageProgramListens(1);
    askalot_take_page_inputs();
}

void stopListeningToPageInputs() {
    listener = nullptr;
    tellPageProgramListens(0);
}

}  // namespace askalot
