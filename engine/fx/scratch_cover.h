#pragma once
// The drawn side of a scratch-card cover: the mask's cells uploaded as the alpha of a streaming
// texture, and, for a sprite cover, the sprite composed with that alpha into a target texture
// (redone only when the mask or the sprite changes). A solid cover is the mask texture tinted.
#include <cstdint>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/texture_slot.h"

namespace eng {

class RenderContext;
class ScratchMask;
class Texture;
struct Sprite;

class ScratchCover {
 public:
  // Draws the cover over LOCAL (lower-left x, y) through MODEL: SPRITE tinted by TINT, or solid
  // TINT when SPRITE is null, showing only what MASK has left.
  void Draw(RenderContext& ctx, ScratchMask& mask, const Sprite* sprite, Color tint, Rect local, const Affine2& model);

 private:
  // Uploads the mask's cells (making the texture when needed).
  Texture* UpdateMaskTexture(SDL_Renderer* renderer, ScratchMask& mask);
  Texture* Compose(SDL_Renderer* renderer, Texture& maskTexture, const Sprite& sprite, Texture& spriteTexture);

  TextureSlot maskSlot_;
  TextureSlot composedSlot_;
  std::vector<std::uint8_t> pixels_;  // RGBA upload buffer
  const Sprite* composedSprite_ = nullptr;
  bool composeFailed_ = false;        // the renderer cannot multiply alpha; solid covers from then on
};

}  // namespace eng
