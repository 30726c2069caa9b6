// minimal-window: the yardstick for askalot's start-up. The least an SDL2 program does to show a window of
// askalot's size (960 x 720, resizable, with a renderer made as askalot makes it) with one frame in it. It
// prints "present T RENDERER": when that frame was presented, on CLOCK_MONOTONIC_RAW in nanoseconds, and
// the renderer SDL chose (askalot gets the same), and ends.

#include <SDL.h>

#include <cstdio>
#include <time.h>

int main() {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "minimal-window: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Window* window = SDL_CreateWindow("Minimal", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 960, 720,
                                          SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_Renderer* renderer = window == nullptr ? nullptr : SDL_CreateRenderer(window, -1, SDL_RENDERER_TARGETTEXTURE);
    if (renderer == nullptr) {
        std::fprintf(stderr, "minimal-window: %s\n", SDL_GetError());
        SDL_Quit();
        return 1;
    }
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
    timespec presented{};
    clock_gettime(CLOCK_MONOTONIC_RAW, &presented);
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer, &info);
    std::printf("present %lld %s\n", presented.tv_sec * 1'000'000'000LL + presented.tv_nsec, info.name);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
}
