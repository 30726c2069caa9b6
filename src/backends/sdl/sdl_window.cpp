/*
 * Opens a window with a renderer and draws the screen model into it, reusing converted pixels
 * where it can. The caller asks outdated, then calls show, which fits a 4:3 rectangle into the
 * output, fills it by one of two drawing paths and presents. Both paths keep their textures
 * between frames and record the screen's version in shownVersion_, so an exposed window is redrawn
 * without converting again. Events and the full-screen toggle only mark the window for redrawing;
 * the drawing itself waits for the next show.
 */
#include "backends/sdl/sdl_window.h"

#include <algorithm>

#include "backends/sdl/renderer_choice.h"
#include "backends/sdl/sdl_error.h"
#include "backends/sdl/window_icon.h"
#include "machine/argb_picture.h"
#include "machine/screen.h"

namespace askalot {

namespace {

constexpr int kPreferredWidth = 960;
constexpr int kPreferredHeight = 720;
constexpr int kFallbackRefreshHz = 60;

// 960 x 720, or the largest 4:3 size that leaves a tenth of the desktop free.
PixelRect initialSize() {
    SDL_Rect usable{};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return {0, 0, kPreferredWidth, kPreferredHeight};
    // A usable desktop of 1000 x 800 gives 900 x 720 to fit into, so the window becomes 900 x 675.
    // The preferred size is 4:3 as well, so capping each side on its own keeps the shape.
    const PixelRect fit = pictureRect(usable.w * 9 / 10, usable.h * 9 / 10);
    return {0, 0, std::min(fit.width, kPreferredWidth), std::min(fit.height, kPreferredHeight)};
}

}  // namespace

SdlWindow::SdlWindow(const WindowIcon& icon) {
    const PixelRect size = initialSize();
    constexpr Uint32 kFlags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    window_ = SDL_CreateWindow("Askalot", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width, size.height,
                               kFlags | SDL_WINDOW_OPENGL);
    // Without OpenGL the window still opens, for SDL's software renderer.
    if (window_ == nullptr) {
        window_ = SDL_CreateWindow("Askalot", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width, size.height,
                                   kFlags);
    }
    if (window_ == nullptr) throwSdlError("cannot open a window");
    setWindowIcon(window_, icon);
    const ChosenRenderer chosen = chooseRenderer(window_);
    renderer_ = chosen.renderer;
    rendersOnProcessor_ = chosen.onProcessor;
    // The destructor does not run when a constructor throws, so the window has to be released
    // here.
    if (renderer_ == nullptr) {
        SDL_DestroyWindow(window_);
        throwSdlError("cannot open a window");
    }
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer_, &info);
    // One number bounds both sides of a texture, hence the smaller limit. It stays 0 when the
    // query fails or the renderer names no limit, and the next line then puts a bound in its
    // place.
    largestTexture_ = std::min(info.max_texture_width, info.max_texture_height);
    if (largestTexture_ <= 0) largestTexture_ = 16384;
    readFrameInterval();
}

SdlWindow::~SdlWindow() {
    // Textures go first: destroying the renderer frees those it still owns, and their pointers
    // would then dangle.
    dropTextures();
    SDL_DestroyRenderer(renderer_);
    SDL_DestroyWindow(window_);
}

bool SdlWindow::outdated(const Screen& screen) const { return redrawWanted_ || screen.version() != shownVersion_; }

void SdlWindow::show(const Screen& screen) {
    int outputWidth = 0;
    int outputHeight = 0;
    SDL_GetRendererOutputSize(renderer_, &outputWidth, &outputHeight);
    const PixelRect destination = pictureRect(outputWidth, outputHeight);
    if (rendersOnProcessor_) {
        drawScaled(screen, destination);
    } else {
        drawEnlargedAndSmoothed(screen, destination);
    }
    SDL_RenderPresent(renderer_);
    // Cleared only after drawing, so a redraw that throws is still wanted.
    redrawWanted_ = false;
}

void SdlWindow::drawEnlargedAndSmoothed(const Screen& screen, const PixelRect& target) {
    if (screen.version() != shownVersion_) convert(screen);
    const ScaleFactors factors = enlargement(screen.width(), screen.height(), target, largestTexture_);
    // The picture is sampled by nearest texel, so this first pass gives hard-edged blocks; the
    // enlarged texture is sampled linearly, so the second pass smooths them into the target.
    SDL_Texture* enlarged = textureOfSize(enlarged_, SDL_TEXTUREACCESS_TARGET, screen.width() * factors.horizontal,
                                          screen.height() * factors.vertical, SDL_ScaleModeLinear);
    SDL_SetRenderTarget(renderer_, enlarged);
    SDL_RenderCopy(renderer_, picture_, nullptr, nullptr);
    // The window must be the target again before the clear, which would otherwise wipe the
    // enlarged picture.
    SDL_SetRenderTarget(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    const SDL_Rect rect{target.x, target.y, target.width, target.height};
    SDL_RenderCopy(renderer_, enlarged, nullptr, &rect);
}

void SdlWindow::drawScaled(const Screen& screen, const PixelRect& target) {
    if (target.width <= 0 || target.height <= 0) return;
    bool made = false;
    SDL_Texture* scaled =
        textureOfSize(scaled_, SDL_TEXTUREACCESS_STREAMING, target.width, target.height, SDL_ScaleModeNearest, &made);
    // A new texture holds no picture yet, so it is filled even when the version is unchanged. A
    // resize that leaves the target's size alone only moves the finished pixels.
    if (made || screen.version() != shownVersion_) {
        void* pixels = nullptr;
        int pitch = 0;
        if (SDL_LockTexture(scaled, nullptr, &pixels, &pitch) != 0) throwSdlError("cannot draw the screen");
        const ScaleFactors factors = enlargement(screen.width(), screen.height(), target, largestTexture_);
        // The pitch is the length of a row in bytes and may exceed four times the width, so rows
        // are placed by it.
        scaler_.scale(screen, factors, target.width, target.height, pixels, static_cast<std::size_t>(pitch));
        SDL_UnlockTexture(scaled);
        shownVersion_ = screen.version();
    }
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    const SDL_Rect rect{target.x, target.y, target.width, target.height};
    SDL_RenderCopy(renderer_, scaled, nullptr, &rect);
}

void SdlWindow::convert(const Screen& screen) {
    SDL_Texture* picture =
        textureOfSize(picture_, SDL_TEXTUREACCESS_STREAMING, screen.width(), screen.height(), SDL_ScaleModeNearest);
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(picture, nullptr, &pixels, &pitch) != 0) throwSdlError("cannot draw the screen");
    convertToArgb(screen, pixels, static_cast<std::size_t>(pitch));
    SDL_UnlockTexture(picture);
    shownVersion_ = screen.version();
}

// The texture in `texture`, made anew when it is missing or of another size.
SDL_Texture* SdlWindow::textureOfSize(SDL_Texture*& texture, int access, int width, int height, SDL_ScaleMode scaling,
                                      bool* made) {
    int currentWidth = 0;
    int currentHeight = 0;
    if (texture != nullptr && SDL_QueryTexture(texture, nullptr, nullptr, &currentWidth, &currentHeight) == 0 &&
        currentWidth == width && currentHeight == height) {
        return texture;
    }
    // `texture` refers to the window's own member, so a failed creation leaves null there and the
    // destructor does not free the old texture twice.
    if (texture != nullptr) SDL_DestroyTexture(texture);
    texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, access, width, height);
    if (texture == nullptr) throwSdlError("cannot draw the screen");
    SDL_SetTextureScaleMode(texture, scaling);
    if (made != nullptr) *made = true;
    return texture;
}

void SdlWindow::dropTextures() {
    for (SDL_Texture** texture : {&picture_, &enlarged_, &scaled_}) {
        if (*texture != nullptr) SDL_DestroyTexture(*texture);
        *texture = nullptr;
    }
}

void SdlWindow::handle(const SDL_Event& event) {
    if (event.type == SDL_RENDER_DEVICE_RESET) {
        // Every texture is gone: convert again from the screen model.
        dropTextures();
        // Version 0 forces a conversion at the next show; without it the drawing would go on with
        // the picture texture just dropped.
        shownVersion_ = 0;
    }
    if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_DISPLAY_CHANGED) readFrameInterval();
    const bool windowChanged = event.type == SDL_WINDOWEVENT && (event.window.event == SDL_WINDOWEVENT_EXPOSED ||
                                                                 event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED);
    // Lost render targets need no conversion: the enlarged texture is drawn afresh from the
    // picture at every show.
    if (windowChanged || event.type == SDL_RENDER_TARGETS_RESET || event.type == SDL_RENDER_DEVICE_RESET) {
        redrawWanted_ = true;
    }
}

void SdlWindow::toggleFullScreen() {
    const bool fullScreen = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    SDL_SetWindowFullscreen(window_, fullScreen ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    redrawWanted_ = true;
}

void SdlWindow::readFrameInterval() {
    SDL_DisplayMode mode{};
    const int display = SDL_GetWindowDisplayIndex(window_);
    const bool known = display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0 && mode.refresh_rate > 0;
    const int hz = known ? mode.refresh_rate : kFallbackRefreshHz;
    // Dividing nanoseconds keeps the fraction of a second: 60 Hz gives 16,666,666 ns, where whole
    // seconds would give 0. A rate of 0, SDL's value for unknown, never gets here as the divisor.
    frameInterval_ = std::chrono::nanoseconds(std::chrono::seconds(1)) / hz;
}

}  // namespace askalot
