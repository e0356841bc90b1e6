/*
 * Draws what a scratch mask has left as one textured quad, and rebuilds its textures only when
 * something they depend on has changed. Draw decides whether they are stale; if so, the mask's
 * cells are uploaded first and, for a sprite cover, Compose then renders the sprite into a target
 * texture and multiplies its alpha by the mask's. The order matters because Compose reads the
 * freshly uploaded mask. Without a usable composed texture, the mask texture itself is drawn with
 * the tint, as a solid cover.
 */
#include "engine/fx/scratch_cover.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <memory>

#include "engine/core/log.h"
#include "engine/fx/scratch_mask.h"
#include "engine/render/render_context.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"

namespace eng {

namespace {

// A composed cover larger than this is drawn scaled up; covers rarely fill more of the screen.
constexpr int kLargestComposedSide = 1024;

// Keeps the destination's colour and multiplies its alpha by the source's.
SDL_BlendMode MultiplyAlpha() {
  // The first three arguments are for colour, the last three for alpha. A sprite texel of alpha
  // 0.5 under a cell half scratched away ends at 0.25.
  return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_ONE, SDL_BLENDOPERATION_ADD,
                                    SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

// LOCAL has y up while texture rows run downwards, so the lower-left corner takes v = 1 and the
// upper ones v = 0. The two triangles share the diagonal from corner 0 to corner 2.
void DrawQuad(RenderContext& ctx, const Texture& texture, Color tint, Rect local, const Affine2& model) {
  const std::array<Vertex, 4> quad = {{
      {{local.x, local.y}, tint, {0, 1}},
      {{local.x + local.w, local.y}, tint, {1, 1}},
      {{local.x + local.w, local.y + local.h}, tint, {1, 0}},
      {{local.x, local.y + local.h}, tint, {0, 0}},
  }};
  static constexpr std::array<int, 6> kIndices = {0, 1, 2, 0, 2, 3};
  ctx.DrawTextureTriangles(texture, quad, kIndices, model);
}

}  // namespace

Texture* ScratchCover::UpdateMaskTexture(SDL_Renderer* renderer, ScratchMask& mask) {
  Texture* texture = maskSlot_.Get(renderer);
  // One texel stands for one cell, so a mask reset to another grid size needs a new texture. If
  // making it fails, the mask stays dirty and the next Draw tries again.
  if (!texture || texture->Width() != mask.Columns() || texture->Height() != mask.Rows()) {
    SDL_Texture* sdl = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING,
                                         mask.Columns(), mask.Rows());
    if (!sdl) {
      log::Error("Scratch cover texture could not be made: {}", SDL_GetError());
      return nullptr;
    }
    SDL_SetTextureBlendMode(sdl, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(sdl, SDL_ScaleModeLinear);  // soft edges where the cells are stretched
    texture = maskSlot_.Set(renderer, std::make_unique<Texture>(sdl, mask.Columns(), mask.Rows()));
  }
  // White with the cover left as alpha: tinted, it is the solid cover; multiplied, it cuts a sprite.
  const auto& cells = mask.Cells();
  // RGBA32 means the bytes lie in the order R, G, B, A on any machine, so the alpha is the fourth
  // byte of each cell.
  pixels_.resize(cells.size() * 4);
  for (size_t i = 0; i < cells.size(); ++i) {
    pixels_[i * 4 + 0] = pixels_[i * 4 + 1] = pixels_[i * 4 + 2] = 255;
    pixels_[i * 4 + 3] = cells[i];
  }
  SDL_UpdateTexture(texture->Sdl(), nullptr, pixels_.data(), mask.Columns() * 4);
  mask.ClearDirty();
  return texture;
}

Texture* ScratchCover::Compose(SDL_Renderer* renderer, Texture& maskTexture, const Sprite& sprite,
                               Texture& spriteTexture) {
  const float longer = std::max(sprite.region.w, sprite.region.h);
  // Both sides shrink by one factor to keep the proportions: a 2048 x 1000 region is composed at
  // 1024 x 500. The floor of 1 below keeps a very thin sprite from getting a side of 0.
  const float shrink = longer > kLargestComposedSide ? kLargestComposedSide / longer : 1.0f;
  const int w = std::max(1, static_cast<int>(sprite.region.w * shrink));
  const int h = std::max(1, static_cast<int>(sprite.region.h * shrink));
  Texture* composed = composedSlot_.Get(renderer);
  if (!composed || composed->Width() != w || composed->Height() != h) {
    SDL_Texture* sdl = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, w, h);
    if (!sdl) {
      log::Error("Scratch cover target could not be made: {}", SDL_GetError());
      return nullptr;
    }
    SDL_SetTextureBlendMode(sdl, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(sdl, SDL_ScaleModeLinear);
    composed = composedSlot_.Set(renderer, std::make_unique<Texture>(sdl, w, h));
  }
  // Not every renderer supports custom blend modes. The refusal is remembered, so Draw stops
  // asking for the sprite's texture and this is logged once per cover.
  if (SDL_SetTextureBlendMode(maskTexture.Sdl(), MultiplyAlpha()) != 0) {
    log::Error("This renderer cannot cut a scratch cover from a sprite; covers are drawn solid");
    composeFailed_ = true;
    return nullptr;
  }
  SDL_Texture* previousTarget = SDL_GetRenderTarget(renderer);
  SDL_SetRenderTarget(renderer, composed->Sdl());
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, 0);
  SDL_RenderClear(renderer);
  // The sprite's texels as they are, alpha included, then the mask multiplies that alpha.
  SDL_BlendMode spriteBlend;
  // The sprite's texture may be shared with other drawing, so its blend mode is put back after the
  // copy. The mask returns to plain blending too, as it may be drawn directly as a solid cover,
  // and the earlier render target is restored.
  SDL_GetTextureBlendMode(spriteTexture.Sdl(), &spriteBlend);
  SDL_SetTextureBlendMode(spriteTexture.Sdl(), SDL_BLENDMODE_NONE);
  const SDL_Rect source{static_cast<int>(sprite.region.x), static_cast<int>(sprite.region.y),
                        static_cast<int>(sprite.region.w), static_cast<int>(sprite.region.h)};
  SDL_RenderCopy(renderer, spriteTexture.Sdl(), &source, nullptr);
  SDL_SetTextureBlendMode(spriteTexture.Sdl(), spriteBlend);
  SDL_RenderCopy(renderer, maskTexture.Sdl(), nullptr, nullptr);
  SDL_SetTextureBlendMode(maskTexture.Sdl(), SDL_BLENDMODE_BLEND);
  SDL_SetRenderTarget(renderer, previousTarget);
  composedSprite_ = &sprite;
  return composed;
}

void ScratchCover::Draw(RenderContext& ctx, ScratchMask& mask, const Sprite* sprite, Color tint, Rect local,
                        const Affine2& model) {
  SDL_Renderer* device = ctx.Device();
  if (!device) return;
  Texture* spriteTexture = sprite && sprite->source && !composeFailed_ ? sprite->source->Get(device) : nullptr;
  Texture* maskTexture = maskSlot_.Get(device);
  Texture* composed = composedSlot_.Get(device);
  // The tint is applied when the quad is drawn, so a change of colour alone rebuilds nothing.
  const bool stale = !maskTexture || mask.Dirty() || (spriteTexture && (!composed || composedSprite_ != sprite));
  if (stale) {
    // Drawing already queued may use these textures: send it before they change.
    SDL_Renderer* renderer = ctx.Sdl();
    maskTexture = UpdateMaskTexture(renderer, mask);
    if (!maskTexture) return;
    composed = spriteTexture ? Compose(renderer, *maskTexture, *sprite, *spriteTexture) : nullptr;
  }
  DrawQuad(ctx, spriteTexture && composed ? *composed : *maskTexture, tint, local, model);
}

}  // namespace eng
