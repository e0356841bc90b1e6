/*
 * Narrows the SDL clip to the overlap of a region and the clip already set, and hands back the
 * earlier state, which nested callers must restore innermost first.
 */
#include "engine/ui/screen_clip.h"

#include <SDL_render.h>

#include <cmath>

namespace eng {

ClipRectState PushClipRect(SDL_Renderer* renderer, Rect screen) {
  ClipRectState saved;
  saved.enabled = SDL_RenderIsClipEnabled(renderer) == SDL_TRUE;
  SDL_Rect previous{};
  if (saved.enabled) {
    SDL_RenderGetClipRect(renderer, &previous);
    saved = {true, previous.x, previous.y, previous.w, previous.h};
  }
  // Rounding outwards keeps partly covered edge pixels: x 10.4 and width 20.2 give 10 to 31, a
  // width of 21.
  const int x0 = static_cast<int>(std::floor(screen.x)), y0 = static_cast<int>(std::floor(screen.y));
  const int x1 = static_cast<int>(std::ceil(screen.x + screen.w)), y1 = static_cast<int>(std::ceil(screen.y + screen.h));
  SDL_Rect wanted{x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
  SDL_Rect clip = wanted;
  // Without overlap the clip becomes empty, so nothing is drawn rather than everything.
  if (saved.enabled && !SDL_IntersectRect(&previous, &wanted, &clip)) clip = {previous.x, previous.y, 0, 0};
  SDL_RenderSetClipRect(renderer, &clip);
  return saved;
}

void RestoreClipRect(SDL_Renderer* renderer, const ClipRectState& saved) {
  if (!saved.enabled) {
    SDL_RenderSetClipRect(renderer, nullptr);
    return;
  }
  SDL_Rect rect{saved.x, saved.y, saved.w, saved.h};
  SDL_RenderSetClipRect(renderer, &rect);
}

}  // namespace eng
