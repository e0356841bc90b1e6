#include "game/ui/sliced_image.h"

#include <algorithm>
#include <array>

#include "engine/scene/component_registry.h"
#include "engine/scene/fields.h"

namespace game {

ENG_REGISTER_COMPONENT(SlicedImage);

void SlicedImage::Reflect(eng::Fields& f) {
  eng::Image::Reflect(f);
  f("border", border);
  f("cornerSize", cornerSize);
}

eng::ImageMesh SlicedImage::BuildSlicedMesh(eng::Rect rect) const {
  const float corner = std::max(0.0f, std::min({cornerSize, rect.w / 2, rect.h / 2}));
  // A corner drawn smaller than asked shows a matching smaller part of the sprite's corner.
  const float shrink = cornerSize > 0 ? corner / cornerSize : 0;
  const float u = sprite->region.w > 0 ? std::min(0.5f, border / sprite->region.w * shrink) : 0;
  const float v = sprite->region.h > 0 ? std::min(0.5f, border / sprite->region.h * shrink) : 0;
  const std::array<float, 4> xs = {rect.x, rect.x + corner, rect.x + rect.w - corner, rect.x + rect.w};
  const std::array<float, 4> ys = {rect.y, rect.y + corner, rect.y + rect.h - corner, rect.y + rect.h};
  const std::array<float, 4> us = {0, u, 1 - u, 1};
  const std::array<float, 4> vs = {1, 1 - v, v, 0};  // uv run from the top, y from the bottom
  const eng::Color tint = color * stateTint;

  eng::ImageMesh mesh;
  for (int row = 0; row < 4; ++row)
    for (int col = 0; col < 4; ++col) mesh.vertices.push_back({{xs[col], ys[row]}, tint, {us[col], vs[row]}});
  for (int row = 0; row < 3; ++row)
    for (int col = 0; col < 3; ++col) {
      const int a = row * 4 + col, b = a + 1, c = a + 4, d = c + 1;
      mesh.indices.insert(mesh.indices.end(), {a, b, d, a, d, c});
    }
  return mesh;
}

void SlicedImage::DrawElement(eng::RenderContext& ctx, const eng::Placement& at) {
  if (!sprite || fillMethod != eng::FillMethod::None) {
    eng::Image::DrawElement(ctx, at);
    return;
  }
  if ((color * stateTint).a <= 0) return;
  const eng::ImageMesh mesh = BuildSlicedMesh(at.rect);
  ctx.DrawTriangles(sprite.Get(), mesh.vertices, mesh.indices, at.toCanvas);
}

}  // namespace game
