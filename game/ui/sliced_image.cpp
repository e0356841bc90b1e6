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

  // A horizontal fill cuts the nine parts at the fill's edge: columns past it fold onto the edge,
  // so the end of a filling bar keeps the picture's shape up to where it is cut.
  const bool filled = fillMethod == eng::FillMethod::Horizontal;
  const float amount = std::clamp(fillAmount, 0.0f, 1.0f);
  const float cutFrom = fillOrigin == eng::FillOrigin::Left ? rect.x : rect.x + rect.w * (1 - amount);
  const float cutTo = fillOrigin == eng::FillOrigin::Left ? rect.x + rect.w * amount : rect.x + rect.w;
  auto uAt = [&](float x) {
    for (int i = 0; i < 3; ++i)
      if (x <= xs[i + 1] || i == 2) {
        const float span = xs[i + 1] - xs[i];
        return span > 0 ? us[i] + (us[i + 1] - us[i]) * (x - xs[i]) / span : us[i];
      }
    return us[3];
  };

  eng::ImageMesh mesh;
  for (int row = 0; row < 4; ++row)
    for (int col = 0; col < 4; ++col) {
      const float x = filled ? std::clamp(xs[col], cutFrom, cutTo) : xs[col];
      mesh.vertices.push_back({{x, ys[row]}, tint, {filled ? uAt(x) : us[col], vs[row]}});
    }
  for (int row = 0; row < 3; ++row)
    for (int col = 0; col < 3; ++col) {
      const int a = row * 4 + col, b = a + 1, c = a + 4, d = c + 1;
      mesh.indices.insert(mesh.indices.end(), {a, b, d, a, d, c});
    }
  return mesh;
}

void SlicedImage::DrawElement(eng::RenderContext& ctx, const eng::Placement& at) {
  if (!sprite || fillMethod == eng::FillMethod::Radial360) {
    eng::Image::DrawElement(ctx, at);
    return;
  }
  if ((color * stateTint).a <= 0) return;
  const eng::ImageMesh mesh = BuildSlicedMesh(at.rect);
  ctx.DrawTriangles(sprite.Get(), mesh.vertices, mesh.indices, at.toCanvas);
}

}  // namespace game
