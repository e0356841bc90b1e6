/*
 * Draws a colour ramp by giving the two corners at y the bottom colour and the two at y + h the
 * top colour, so that interpolation across the triangles does the shading.
 */
#include "game/ui/vertical_gradient.h"

#include <array>

#include "engine/render/render_context.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/fields.h"

namespace game {

ENG_REGISTER_COMPONENT(VerticalGradient);

void VerticalGradient::Reflect(eng::Fields& f) {
  eng::UIElement::Reflect(f);
  f("top", top);
  f("bottom", bottom);
}

void VerticalGradient::DrawElement(eng::RenderContext& ctx, const eng::Placement& at) {
  const eng::Rect r = at.rect;
  const std::array<eng::Vertex, 4> vertices = {{
      {{r.x, r.y}, bottom, {0, 1}},
      {{r.x + r.w, r.y}, bottom, {1, 1}},
      {{r.x + r.w, r.y + r.h}, top, {1, 0}},
      {{r.x, r.y + r.h}, top, {0, 0}},
  }};
  // Two triangles that share the diagonal from corner 0 to corner 2.
  const std::array<int, 6> indices = {0, 1, 2, 0, 2, 3};
  ctx.DrawTriangles(nullptr, vertices, indices, at.toCanvas);
}

}  // namespace game
