#pragma once
// A flat rectangle in the world, one unit square before its object's scale, covered by its sprite
// repeated from a texture offset, tiling times across: the backdrop that colour themes tint and
// parallax scrolls.
#include "engine/assets/asset_library.h"
#include "engine/core/renderable.h"
#include "engine/render/sprite.h"

namespace game {

class PlaneMesh : public eng::Renderable {
  ENG_COMPONENT(PlaneMesh)
 public:
  eng::AssetRef<eng::Sprite> sprite;
  eng::Vec2 textureOffset{0, 0};  // in sprite widths and heights; moving it scrolls the sprite
  eng::Vec2 textureScale{1, 1};   // copies of the sprite across and up

  void Reflect(eng::Fields& f) override;
  void Draw(eng::RenderContext& ctx) override;
};

}  // namespace game
