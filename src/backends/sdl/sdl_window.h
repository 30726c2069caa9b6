#pragma once
// The window that shows the screen model: a 4:3 picture at any window size, black bars around it,
// pixels enlarged by whole numbers first and then smoothed into place, so every row has the same height.
// It keeps the last picture for when the window is exposed or resized.

#include <SDL_events.h>
#include <SDL_render.h>
#include <SDL_video.h>

#include <chrono>
#include <cstdint>

#include "backends/sdl/window_icon.h"

namespace askalot {

class Screen;

class SdlWindow {
public:
    explicit SdlWindow(const WindowIcon& icon);  // throws SdlError when no window can be opened
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    // Whether the window shows something other than `screen`: a change of it, or a window that must be
    // drawn again.
    bool outdated(const Screen& screen) const;
    // Draws `screen` (converting its pixels only when they changed) and presents it.
    void show(const Screen& screen);
    // The window's own events: exposure, size, the display it is on, the renderer losing its textures.
    void handle(const SDL_Event& event);
    void toggleFullScreen();

    // One frame of the display the window is on.
    std::chrono::nanoseconds frameInterval() const { return frameInterval_; }

private:
    void readFrameInterval();
    void convert(const Screen& screen);
    SDL_Texture* textureOfSize(SDL_Texture*& texture, int access, int width, int height, SDL_ScaleMode scaling);
    void dropTextures();

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* picture_ = nullptr;   // the screen's pixels as ARGB, one texel a pixel
    SDL_Texture* enlarged_ = nullptr;  // the picture enlarged by whole factors
    int largestTexture_ = 0;
    uint64_t shownVersion_ = 0;  // 0: nothing converted yet
    bool redrawWanted_ = true;
    std::chrono::nanoseconds frameInterval_{};
};

}  // namespace askalot
