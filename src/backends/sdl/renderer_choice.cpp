#include "backends/sdl/renderer_choice.h"

#include <SDL_hints.h>

#include <array>

namespace askalot {

namespace {

// The OpenGL renderer's own name for what rasterises; its context is current on this thread.
std::string_view glRendererName() {
    constexpr unsigned kGlRenderer = 0x1F01;
    using GetString = const unsigned char* (*)(unsigned);
    const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned char* name = getString == nullptr ? nullptr : getString(kGlRenderer);
    return name == nullptr ? std::string_view() : reinterpret_cast<const char*>(name);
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
    // No vsync: presents are limited to one a frame by the platform's own clock, so a present never blocks.
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_TARGETTEXTURE);
    if (renderer == nullptr) return {};
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer, &info) != 0) return {renderer, false};
    if ((info.flags & SDL_RENDERER_SOFTWARE) != 0) return {renderer, true};
    const std::string_view name = info.name;
    if ((name != "opengl" && name != "opengles2") || !isSoftwareRasteriser(glRendererName())) return {renderer, false};
    const int software = softwareDriverIndex();
    if (software < 0) return {renderer, true};
    SDL_DestroyRenderer(renderer);
    // The window's image in shared memory, not an OpenGL texture drawn by the same rasteriser.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    renderer = SDL_CreateRenderer(window, software, 0);
    if (renderer != nullptr) return {renderer, true};
    renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_TARGETTEXTURE);
    return {renderer, renderer != nullptr};
}

}  // namespace askalot
