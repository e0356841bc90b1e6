#pragma once
// Sees what SdlRenderer draws, primitive by primitive in drawing order and in screen pixels, for
// tools and benchmarks that inspect or replay a frame. The renderer calls nothing while no
// observer is set.
#include <span>

#include <SDL.h>

#include "engine/core/math.h"

namespace eng {

class Texture;

class DrawObserver {
 public:
  virtual ~DrawObserver() = default;
  // The whole target was cleared to COLOR.
  virtual void Cleared(SDL_Color color) = 0;
  // A rectangle: LOCAL (lower-left x, y, in local space) mapped to screen pixels by TO_SCREEN,
  // coloured COLOR, showing TEXTURE between UV (u0, v0 at the rectangle's top-left corner, u1, v1
  // at its bottom-right; u0 > u1 or v0 > v1 when mirrored). TEXTURE null: a plain fill.
  virtual void Rectangle(const Texture* texture, const float uv[4], Rect local, const Affine2& toScreen,
                         SDL_Color color) = 0;
  // Any other triangles, as they are sent to SDL (indices into VERTICES).
  virtual void Triangles(const Texture* texture, std::span<const SDL_Vertex> vertices, std::span<const int> indices) = 0;
};

}  // namespace eng
