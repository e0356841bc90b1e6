/*
 * Creates one shared hidden display on first use and offers helpers that wait for its drawing,
 * read it back and compare two frames. Failure shows up as plain values: a null renderer, an empty
 * frame, or a share of 1 when frames can't be compared.
 */
#include "bench/support/offscreen_display.h"

#include <SDL.h>

#include <cstdio>

namespace bench {

namespace {

struct Display {
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  Display() {
    // SDL reads the driver hints when a subsystem starts, so they are set before the video one
    // does.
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
  // The constructor runs on the first call only, so a failed attempt is remembered too and later
  // calls return nullptr without trying again.
  static Display display;
  return display.renderer;
}

void WaitForGpu(SDL_Renderer* renderer) {
  // Reading a pixel back finishes every queued command.
  Uint32 pixel;
  const SDL_Rect one{0, 0, 1, 1};
  SDL_RenderReadPixels(renderer, &one, SDL_PIXELFORMAT_ARGB8888, &pixel, sizeof pixel);
}

std::vector<std::uint32_t> ReadFrame(SDL_Renderer* renderer) {
  std::vector<std::uint32_t> pixels(static_cast<size_t>(kScreenWidth) * kScreenHeight);
  const SDL_Rect all{0, 0, kScreenWidth, kScreenHeight};
  if (SDL_RenderReadPixels(renderer, &all, SDL_PIXELFORMAT_ARGB8888, pixels.data(), kScreenWidth * 4) != 0) pixels.clear();
  return pixels;
}

double DifferingShare(const std::vector<std::uint32_t>& a, const std::vector<std::uint32_t>& b, int tolerance) {
  // Two unreadable frames are both empty and count as wholly different, so a failed read can't
  // pass for a match.
  if (a.size() != b.size() || a.empty()) return 1;
  size_t differing = 0;
  for (size_t i = 0; i < a.size(); ++i) {
    for (int shift = 0; shift < 32; shift += 8) {
      const int delta = static_cast<int>((a[i] >> shift) & 0xff) - static_cast<int>((b[i] >> shift) & 0xff);
      if (delta > tolerance || delta < -tolerance) {
        ++differing;
        // A pixel counts once however many channels differ. With a tolerance of 2, a channel
        // difference of 2 passes and 3 counts.
        break;
      }
    }
  }
  return static_cast<double>(differing) / static_cast<double>(a.size());
}

}  // namespace bench
