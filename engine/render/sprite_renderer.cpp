/*
 * Draws a sprite through the RenderContext with its object's world matrix, and reports its scaled
 * size; with no sprite bound it draws nothing and measures zero.
 */
#include "engine/render/sprite_renderer.h"

#include <cmath>

#include "engine/render/render_context.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/fields.h"

namespace eng {

ENG_REGISTER_COMPONENT(SpriteRenderer);

void SpriteRenderer::Reflect(Fields& f) {
  f("sprite", sprite);
  f("color", color);
  f("flipX", flipX);
  f("flipY", flipY);
  f("sortingLayer", sortingLayer);
  f("sortingOrder", sortingOrder);
}

void SpriteRenderer::Draw(RenderContext& ctx) {
  if (sprite) ctx.DrawSprite(*sprite.Get(), GetTransform().WorldMatrix(), color, flipX, flipY);
}

Vec2 SpriteRenderer::SizeInUnits() const {
  if (!sprite) return {};
  // A mirrored object has negative scale, yet its size stays positive: 2 units at scale -1.5 give
  // 3.
  const Vec2 size = sprite->SizeInUnits();
  const Vec3 scale = GetTransform().LossyScale();
  return {size.x * std::fabs(scale.x), size.y * std::fabs(scale.y)};
}

}  // namespace eng
