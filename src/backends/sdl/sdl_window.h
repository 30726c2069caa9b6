#pragma once
// The window that shows the screen model: a 4:3 picture at any window size, black bars around it,
// pixels enlarged by whole numbers first and then smoothed into place, so every row has the same height.
// A renderer on a graphics card does both passes; one that draws on the processor is handed the picture
// already scaled, in one pass of the window's own. It keeps the last picture for when the window is
// exposed or resized.

#include <SDL_events.h>
#include <SDL_render.h>
#include <SDL_video.h>

#include <chrono>
#include <cstdint>

#include "backends/sdl/window_icon.h"
#include "machine/picture_layout.h"
#include "machine/smooth_scaler.h"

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
    // The two passes of the graphics card, into `target`.
    void drawEnlargedAndSmoothed(const Screen& screen, const PixelRect& target);
    // The picture scaled on the processor, shown as it is.
    void drawScaled(const Screen& screen, const PixelRect& target);
    // `texture`, made anew when it is missing or of another size (and then `made`, if given, is set).
    SDL_Texture* textureOfSize(SDL_Texture*& texture, int access, int width, int height, SDL_ScaleMode scaling,
                               bool* made = nullptr);
    void dropTextures();

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* picture_ = nullptr;   // the screen's pixels as ARGB, one texel a pixel
    SDL_Texture* enlarged_ = nullptr;  // the picture enlarged by whole factors
    SDL_Texture* scaled_ = nullptr;    // the picture at its size in the window, when scaled on the processor
    bool rendersOnProcessor_ = false;
    SmoothScaler scaler_;
    int largestTexture_ = 0;
    uint64_t shownVersion_ = 0;  // 0: nothing converted yet
    bool redrawWanted_ = true;
    std::chrono::nanoseconds frameInterval_{};
};

}  // namespace askalot
