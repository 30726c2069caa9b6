/*
 * Joins the caller's words to SDL's current message and throws.
 */
#include "backends/sdl/sdl_error.h"

#include <SDL_error.h>

namespace askalot {

void throwSdlError(const std::string& what) { throw SdlError(what + ": " + SDL_GetError()); }

}  // namespace askalot
