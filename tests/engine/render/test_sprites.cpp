/*
 * Paints square textures in memory. PaintedSprite wraps a PaintedSource in an eng::Sprite, and the
 * source builds a new surface at every Rasterise call and counts those calls, so repeated
 * rasterising can be measured.
 */
#include "tests/engine/render/test_sprites.h"

namespace testing_support {

PaintedSource::PaintedSource(int size, SDL_Color first, SDL_Color second, Halves halves)
    : size_(size), first_(first), second_(second), halves_(halves) {}

eng::SurfacePtr PaintedSource::Rasterise() const {
  ++rasterised;
  eng::SurfacePtr s = eng::NewSurface(size_, size_);
  auto map = [&](SDL_Color c) { return SDL_MapRGBA(s->format, c.r, c.g, c.b, c.a); };
  SDL_FillRect(s.get(), nullptr, map(first_));
  // Integer halving rounds down and the second part takes size_ - half, so an odd size leaves no
  // gap: size 5 gives 2 columns or rows of the first colour and 3 of the second.
  const int half = size_ / 2;
  if (halves_ == Halves::LeftRight) {
    SDL_Rect right{half, 0, size_ - half, size_};
    SDL_FillRect(s.get(), &right, map(second_));
  } else if (halves_ == Halves::TopBottom) {
    SDL_Rect bottom{0, half, size_, size_ - half};
    SDL_FillRect(s.get(), &bottom, map(second_));
  }
  return s;
}

std::shared_ptr<eng::Sprite> PaintedSprite(SDL_Color first, SDL_Color second, Halves halves, int size, float ppu) {
  auto sprite = std::make_shared<eng::Sprite>();
  sprite->name = "painted";
  sprite->source = std::make_shared<PaintedSource>(size, first, second, halves);
  // The region spans the whole source, so the default 16 texels at 16 per unit make a sprite 1
  // unit wide.
  sprite->region = {0, 0, static_cast<float>(size), static_cast<float>(size)};
  sprite->pixelsPerUnit = ppu;
  return sprite;
}

}  // namespace testing_support
