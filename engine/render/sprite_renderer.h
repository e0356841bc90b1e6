#pragma once
// Draws one sprite at its object's transform, tinted by its colour, optionally flipped.
#include "engine/assets/asset_library.h"
#include "engine/core/renderable.h"
#include "engine/render/sprite.h"

namespace eng {

class SpriteRenderer : public Renderable {
  ENG_COMPONENT(SpriteRenderer)
 public:
  AssetRef<Sprite> sprite;
  bool flipX = false;
  bool flipY = false;

  void Reflect(Fields& f) override;
  void Draw(RenderContext& ctx) override;

  // The sprite's world-space rectangle (before rotation), for fitting colliders and layouts.
  Vec2 SizeInUnits() const;
};

}  // namespace eng
