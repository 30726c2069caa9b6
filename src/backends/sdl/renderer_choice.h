#pragma once
// The renderer the window draws with. SDL's default (OpenGL on X11), unless that draws on the processor,
// as OpenGL does on a software rasteriser (Mesa's llvmpipe, on a machine without a graphics card): then
// SDL's own software renderer, straight into the window's shared-memory image, which costs a fraction of
// the rasteriser's threads. Either way a renderer that draws on the processor is handed the picture
// already scaled.

#include <SDL_render.h>
#include <SDL_video.h>

#include <string_view>

namespace askalot {

struct ChosenRenderer {
    SDL_Renderer* renderer = nullptr;  // nullptr when none could be made
    bool onProcessor = false;
};

// For a window made with SDL_WINDOW_OPENGL where OpenGL is there (so that no renderer has to make the
// window anew for it).
ChosenRenderer chooseRenderer(SDL_Window* window);

// Whether an OpenGL renderer string (GL_RENDERER) names a software rasteriser.
bool isSoftwareRasteriser(std::string_view glRenderer);

}  // namespace askalot
