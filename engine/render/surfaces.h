#pragma once
// CPU-side pictures before they become textures: SVG/PNG rasters, glyph runs, text blocks. All
// are ARGB8888 with straight (not premultiplied) alpha, which is what the GPU blend expects.
#include <memory>

#include <SDL.h>

namespace eng {

struct SurfaceDeleter {
  void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// A transparent surface of W × H; nullptr when SDL cannot allocate it.
SurfacePtr NewSurface(int w, int h);
// SURFACE in ARGB8888 (taking ownership); nullptr stays nullptr.
SurfacePtr ToArgb(SurfacePtr surface);
// SURFACE centred on a transparent W × H surface (cropped where larger).
SurfacePtr Centred(SurfacePtr surface, int w, int h);
// SURFACE resampled to W × H with bilinear filtering.
SurfacePtr Scaled(const SDL_Surface& surface, int w, int h);
// Scales every pixel's alpha by ALPHA (0..1).
void MultiplyAlpha(SDL_Surface& surface, float alpha);
// Gives every fully transparent pixel next to a visible one that neighbour's colour (still fully
// transparent), so linear filtering on the GPU does not blend edges towards black.
void BleedIntoTransparent(SDL_Surface& surface);
// Composites SRC over DST with its top-left at (X, Y), straight alpha on both sides: SDL's own
// blit darkens edges drawn onto transparent pixels.
void BlendOver(SDL_Surface& dst, const SDL_Surface& src, int x, int y);

}  // namespace eng
