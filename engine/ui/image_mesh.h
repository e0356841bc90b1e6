#pragma once
// The triangles of an interface image: a whole rectangle, or the part of it a fill amount shows.
// Horizontal fills cut the rectangle from one side; radial fills sweep a fan about the centre,
// starting at the top, clipped to the rectangle.
#include <array>
#include <vector>

#include "engine/render/render_context.h"
#include "engine/scene/fields.h"

namespace eng {

enum class FillMethod { None, Horizontal, Radial360 };
template <>
struct EnumNames<FillMethod> {
  static constexpr std::array names = {"None", "Horizontal", "Radial360"};
};

// Where a horizontal fill starts.
enum class FillOrigin { Left, Right };
template <>
struct EnumNames<FillOrigin> {
  static constexpr std::array names = {"Left", "Right"};
};

struct ImageFill {
  FillMethod method = FillMethod::None;
  float amount = 1;  // 0..1
  FillOrigin origin = FillOrigin::Left;
  bool clockwise = true;  // radial fills
};

struct ImageMesh {
  std::vector<Vertex> vertices;
  std::vector<int> indices;  // three per triangle
};

// The mesh of RECT (local space, y up) as FILL shows it, in COLOR; uv run 0..1 across the whole
// rectangle from its top-left, so a partly filled image shows the matching part of its sprite.
ImageMesh BuildImageMesh(Rect rect, const ImageFill& fill, Color color);

// The largest rectangle of ASPECT (width / height) centred in RECT.
Rect FitAspect(Rect rect, float aspect);

}  // namespace eng
