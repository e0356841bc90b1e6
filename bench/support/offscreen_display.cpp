#include "bench/support/offscreen_display.h"

#include <SDL.h>

#include <cstdio>

namespace bench {

namespace {

struct Display {
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  Display() {
    UseHeadlessDrivers();
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
      std::fprintf(stderr, "no offscreen video: %s\n", SDL_GetError());
      return;
    }
    window = SDL_CreateWindow("bench", 0, 0, kScreenWidth, kScreenHeight, SDL_WINDOW_HIDDEN | SDL_WINDOW_OPENGL);
    if (window) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
    if (!renderer) {
      std::fprintf(stderr, "no offscreen renderer: %s\n", SDL_GetError());
      return;
    }
    SDL_RenderSetLogicalSize(renderer, kScreenWidth, kScreenHeight);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
  }
};

}  // namespace

void UseHeadlessDrivers() {
  SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
  SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
}

SDL_Renderer* OffscreenRenderer() {
  static Display display;
  return display.renderer;
}

void WaitForGpu(SDL_Renderer* renderer) {
  // Reading a pixel back finishes every queued command.
  Uint32 pixel;
  const SDL_Rect one{0, 0, 1, 1};
  SDL_RenderReadPixels(renderer, &one, SDL_PIXELFORMAT_ARGB8888, &pixel, sizeof pixel);
}

}  // namespace bench
