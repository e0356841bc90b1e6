#pragma once
// A level's picture cut out of its 1080 × 1920 start screenshot: the square in the middle of the
// scene, below the in-game bar, scaled to a side. The level selector's pictures (level_avatar)
// and the contact sheet of every level (level_previews) are cut the same way.
#include <SDL.h>

#include <memory>

namespace level_picture {

// The square taken from a 1080 × 1920 screenshot: the width of the scene less a small margin each
// side, starting under the goal row of the bar.
constexpr SDL_Rect kSceneSquare{60, 546, 960, 960};
constexpr int kShotWidth = 1080, kShotHeight = 1920;

struct SurfaceDeleter {
  void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// SHOT's scene square, SIDE × SIDE; nullptr (SDL_GetError says why) when it cannot be made.
inline Surface CutSceneSquare(SDL_Surface* shot, int side) {
  Surface source{SDL_ConvertSurfaceFormat(shot, SDL_PIXELFORMAT_RGB888, 0)};
  Surface out{SDL_CreateRGBSurfaceWithFormat(0, side, side, 32, SDL_PIXELFORMAT_RGB888)};
  if (!source || !out) return nullptr;
  SDL_Rect from = kSceneSquare;
  SDL_Rect to{0, 0, side, side};
  if (SDL_SoftStretchLinear(source.get(), &from, out.get(), &to) != 0) return nullptr;
  return out;
}

}  // namespace level_picture
