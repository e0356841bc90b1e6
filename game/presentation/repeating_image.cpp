/*
 * Draws the sprite as a fresh mesh on each call, so a changed uvPosition shows at the next draw.
 */
#include "game/presentation/repeating_image.h"

#include "engine/render/render_context.h"
#include "engine/scene/component_registry.h"
#include "game/presentation/repeating_mesh.h"

namespace game {

ENG_REGISTER_COMPONENT(RepeatingImage);

void RepeatingImage::Reflect(eng::Fields& f) {
  UIElement::Reflect(f);
  f("sprite", sprite);
  f("color", color);
  f("uvPosition", uvPosition);
  f("uvSize", uvSize);
}

void RepeatingImage::DrawElement(eng::RenderContext& ctx, const eng::Placement& at) {
  if (color.a <= 0) return;
  // With uvPosition (0.25, 0) and uvSize (1, 1) the mesh has two quads, 0.75 and 0.25 of the
  // width.
  const eng::ImageMesh mesh = BuildRepeatingMesh(at.rect, {uvPosition.x, uvPosition.y, uvSize.x, uvSize.y}, color);
  if (!mesh.indices.empty()) ctx.DrawTriangles(sprite.Get(), mesh.vertices, mesh.indices, at.toCanvas);
}

}  // namespace game
