#include "game/presentation/repeating_mesh.h"

#include <cmath>
#include <vector>

namespace game {

namespace {

// One piece along an axis: where it lies in the rectangle and the texture span it shows within
// one copy of the picture (0..1).
struct Span {
  float from, to;
  float texFrom, texTo;
};

std::vector<Span> Cut(float start, float length, float texStart, float texLength) {
  std::vector<Span> spans;
  const float texEnd = texStart + texLength;
  for (float copy = std::floor(texStart); copy < texEnd; copy += 1) {
    const float a = std::max(texStart, copy), b = std::min(texEnd, copy + 1);
    if (b <= a) continue;
    spans.push_back({start + (a - texStart) / texLength * length, start + (b - texStart) / texLength * length,
                     a - copy, b - copy});
  }
  return spans;
}

}  // namespace

eng::ImageMesh BuildRepeatingMesh(eng::Rect rect, eng::Rect textureRect, eng::Color color) {
  eng::ImageMesh mesh;
  if (rect.w <= 0 || rect.h <= 0 || textureRect.w <= 0 || textureRect.h <= 0) return mesh;
  const std::vector<Span> columns = Cut(rect.x, rect.w, textureRect.x, textureRect.w);
  const std::vector<Span> rows = Cut(rect.y, rect.h, textureRect.y, textureRect.h);
  for (const Span& row : rows) {
    for (const Span& column : columns) {
      const int first = static_cast<int>(mesh.vertices.size());
      // Vertex uv run from the picture's top-left; the texture rectangle's y runs up.
      mesh.vertices.push_back({{column.from, row.from}, color, {column.texFrom, 1 - row.texFrom}});
      mesh.vertices.push_back({{column.to, row.from}, color, {column.texTo, 1 - row.texFrom}});
      mesh.vertices.push_back({{column.to, row.to}, color, {column.texTo, 1 - row.texTo}});
      mesh.vertices.push_back({{column.from, row.to}, color, {column.texFrom, 1 - row.texTo}});
      for (int i : {0, 1, 2, 0, 2, 3}) mesh.indices.push_back(first + i);
    }
  }
  return mesh;
}

}  // namespace game
