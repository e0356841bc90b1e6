/*
 * Builds the repeated rectangle anew on each Draw from the current fields, so a changed offset,
 * scale or colour shows at the next draw with no stored mesh to refresh.
 */
#include "game/presentation/plane_mesh.h"

#include "engine/core/game_object.h"
#include "engine/render/render_context.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/fields.h"
#include "game/presentation/repeating_mesh.h"

namespace game {

ENG_REGISTER_COMPONENT(PlaneMesh);

void PlaneMesh::Reflect(eng::Fields& f) {
  f("sprite", sprite);
  f("color", color);
  f("textureOffset", textureOffset);
  f("textureScale", textureScale);
  f("sortingLayer", sortingLayer);
  f("sortingOrder", sortingOrder);
}

void PlaneMesh::Draw(eng::RenderContext& ctx) {
  if (color.a <= 0) return;
  // The rectangle runs from -0.5 to 0.5 on both axes, so the object's position is its centre and
  // scaling grows it evenly to all sides.
  const eng::ImageMesh mesh = BuildRepeatingMesh({-0.5f, -0.5f, 1, 1},
                                                 {textureOffset.x, textureOffset.y, textureScale.x, textureScale.y}, color);
  if (!mesh.indices.empty()) ctx.DrawTriangles(sprite.Get(), mesh.vertices, mesh.indices, GetTransform().WorldMatrix());
}

}  // namespace game
