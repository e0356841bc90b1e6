#pragma once
// Sprites for pixel tests, made in memory: solid colours, or one colour per half so flips show.
#include <memory>

#include "engine/render/sprite.h"
#include "engine/render/sprite_sources.h"

namespace testing_support {

enum class Halves { None, LeftRight, TopBottom };

class PaintedSource final : public eng::RasterSource {
 public:
  // SIZE × SIZE texels of FIRST; with halves, the right (or bottom) half is SECOND.
  PaintedSource(int size, SDL_Color first, SDL_Color second = {}, Halves halves = Halves::None);
  eng::SurfacePtr Rasterise() const override;
  const std::string& Label() const override { return label_; }
  mutable int rasterised = 0;  // how often the texels were made

 private:
  int size_;
  SDL_Color first_, second_;
  Halves halves_;
  std::string label_ = "painted";
};

// A sprite of SIZE texels at PPU texels per unit over a painted source.
std::shared_ptr<eng::Sprite> PaintedSprite(SDL_Color first, SDL_Color second = {}, Halves halves = Halves::None,
                                           int size = 16, float ppu = 16);

}  // namespace testing_support
