#include "backends/sdl/renderer_choice.h"

#include <SDL_hints.h>

#include <array>
#include <string>

namespace askalot {

namespace {

// What rasterises OpenGL for the window (GL_RENDERER), asked of a context of its own; empty when the window
// has no OpenGL.
std::string glRendererOf(SDL_Window* window) {
    if ((SDL_GetWindowFlags(window) & SDL_WINDOW_OPENGL) == 0) return {};
    const SDL_GLContext context = SDL_GL_CreateContext(window);
    if (context == nullptr) return {};
    constexpr unsigned kGlRenderer = 0x1F01;
    using GetString = const unsigned char* (*)(unsigned);
    const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned char* name = getString == nullptr ? nullptr : getString(kGlRenderer);
    std::string result = name == nullptr ? std::string() : reinterpret_cast<const char*>(name);
    SDL_GL_DeleteContext(context);
    return result;
}

int softwareDriverIndex() {
    for (int index = 0; index < SDL_GetNumRenderDrivers(); ++index) {
        SDL_RendererInfo info{};
        if (SDL_GetRenderDriverInfo(index, &info) == 0 && std::string_view(info.name) == "software") return index;
    }
    return -1;
}

}  // namespace

bool isSoftwareRasteriser(std::string_view glRenderer) {
    constexpr std::array<std::string_view, 4> kSoftware{"llvmpipe", "softpipe", "Software Rasterizer", "swrast"};
    for (const std::string_view name : kSoftware) {
        if (glRenderer.find(name) != std::string_view::npos) return true;
    }
    return false;
}

ChosenRenderer chooseRenderer(SDL_Window* window) {
    // A bare context answers the question: cheaper than a renderer, which compiles its shaders first.
    const int software = softwareDriverIndex();
    if (software >= 0 && isSoftwareRasteriser(glRendererOf(window))) {
        // The window's image in shared memory, not an OpenGL texture drawn by the same rasteriser.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        if (SDL_Renderer* renderer = SDL_CreateRenderer(window, software, 0)) return {renderer, true};
    }
    // No vsync: presents are limited to one a frame by the platform's own clock, so a present never blocks.
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_TARGETTEXTURE);
    if (renderer == nullptr) return {};
    SDL_RendererInfo info{};
    const bool onProcessor = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    return {renderer, onProcessor};
}

}  // namespace askalot
