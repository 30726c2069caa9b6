#include "backends/sdl/window_icon.h"

#include <SDL_surface.h>
#include <SDL_video.h>

namespace askalot {

void setWindowIcon(SDL_Window* window, const WindowIcon& pixels) {
    if (pixels.size <= 0 || pixels.rgba == nullptr) return;
    // SDL copies the pixels into the window's own icon, so the surface only borrows them for this call.
    SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(pixels.rgba), pixels.size, pixels.size,
                                                           32, pixels.size * 4, SDL_PIXELFORMAT_RGBA32);
    // Without its icon the window is still usable.
    if (icon == nullptr) return;
    SDL_SetWindowIcon(window, icon);
    SDL_FreeSurface(icon);
}

}  // namespace askalot
