/*
 * Builds a fresh mesh from the sprite, colour and fill settings at each draw, so changed fields
 * show without any notification.
 */
#include "engine/ui/image.h"

#include "engine/scene/component_registry.h"

namespace eng {

ENG_REGISTER_COMPONENT(Image);

void Image::Reflect(Fields& f) {
  UIElement::Reflect(f);
  f("sprite", sprite);
  f("color", color);
  f("preserveAspect", preserveAspect);
  f("fillMethod", fillMethod);
  f("fillOrigin", fillOrigin);
  f("fillClockwise", fillClockwise);
  f("fillAmount", fillAmount);
}

ImageMesh Image::BuildMesh(Rect rect) const {
  // Fitted before the fill is applied, so the fill amount is measured across the fitted rectangle.
  // The height check guards the division.
  if (preserveAspect && sprite && sprite->region.h > 0) rect = FitAspect(rect, sprite->region.w / sprite->region.h);
  return BuildImageMesh(rect, {fillMethod, fillAmount, fillOrigin, fillClockwise}, color * stateTint);
}

void Image::DrawElement(RenderContext& ctx, const Placement& at) {
  if ((color * stateTint).a <= 0) return;
  ImageMesh mesh = BuildMesh(at.rect);
  if (mesh.indices.empty()) return;
  ctx.DrawTriangles(sprite.Get(), mesh.vertices, mesh.indices, at.toCanvas);
}

}  // namespace eng
