/*
 * Builds the vertices and indices of a full, horizontally cut or radially swept rectangle.
 * BuildImageMesh turns away empty input first, then gives the chosen shape to MeshBuilder. The
 * builder derives each uv from the vertex's position in the whole rectangle, so the cut shapes
 * need no uv handling of their own.
 */
#include "engine/ui/image_mesh.h"

#include <cmath>
#include <limits>

namespace eng {

namespace {

class MeshBuilder {
 public:
  MeshBuilder(Rect rect, Color color) : rect_(rect), color_(color) {}

  int Add(Vec2 p) {
    // Flips v, because y runs up while v runs down. Both divisions rely on BuildImageMesh having
    // rejected empty rectangles.
    Vec2 uv{(p.x - rect_.x) / rect_.w, 1 - (p.y - rect_.y) / rect_.h};
    mesh_.vertices.push_back({p, color_, uv});
    return static_cast<int>(mesh_.vertices.size()) - 1;
  }
  void Triangle(int a, int b, int c) { mesh_.indices.insert(mesh_.indices.end(), {a, b, c}); }
  void Quad(Rect r) {
    int a = Add({r.x, r.y}), b = Add({r.x + r.w, r.y}), c = Add({r.x + r.w, r.y + r.h}), d = Add({r.x, r.y + r.h});
    Triangle(a, b, c);
    Triangle(a, c, d);
  }
  // A fan from the first point over the rest, in order.
  void Fan(const std::vector<Vec2>& points) {
    if (points.size() < 3) return;
    int first = static_cast<int>(mesh_.vertices.size());
    for (Vec2 p : points) Add(p);
    // Five points give three triangles, all sharing the first point.
    for (int i = 1; i + 1 < static_cast<int>(points.size()); ++i) Triangle(first, first + i, first + i + 1);
  }
  ImageMesh Take() { return std::move(mesh_); }

 private:
  Rect rect_;
  Color color_;
  ImageMesh mesh_;
};

Rect HorizontalPart(Rect r, float amount, FillOrigin origin) {
  float w = r.w * amount;
  // For a width of 200 and an amount of 0.25, a right origin starts 150 in and a left one at the
  // edge.
  return {origin == FillOrigin::Left ? r.x : r.x + r.w - w, r.y, w, r.h};
}

// The outline of the swept part: the centre, the top middle, every corner passed, the end point.
// Angles run from straight up, clockwise (or counter-clockwise when mirrored).
std::vector<Vec2> RadialOutline(Rect r, float amount, bool clockwise) {
  const Vec2 centre{r.x + r.w * 0.5f, r.y + r.h * 0.5f};
  const float hw = r.w * 0.5f, hh = r.h * 0.5f;
  const float side = clockwise ? 1.0f : -1.0f;
  const float sweep = amount * 2 * kPi;
  // The arguments are x before y because angles are measured from straight up; a square gives 45
  // degrees.
  const float cornerAngle = std::atan2(hw, hh);
  // Corners met in sweep order, as offsets from the centre before mirroring.
  const std::array<std::pair<float, Vec2>, 4> corners = {{{cornerAngle, {hw, hh}},
                                                          {kPi - cornerAngle, {hw, -hh}},
                                                          {kPi + cornerAngle, {-hw, -hh}},
                                                          {2 * kPi - cornerAngle, {-hw, hh}}}};
  std::vector<Vec2> outline{centre, {centre.x, centre.y + hh}};
  // A corner exactly at the end angle is left to the end point below, which would otherwise repeat
  // it. A square at 0.25 sweeps 90 degrees: it passes the 45 degree corner and ends at the middle
  // of the side.
  for (const auto& [angle, offset] : corners)
    if (angle < sweep) outline.push_back({centre.x + side * offset.x, centre.y + offset.y});
  // Where the ray at the end angle leaves the rectangle.
  Vec2 dir{side * std::sin(sweep), std::cos(sweep)};
  constexpr float kHuge = std::numeric_limits<float>::max();
  // The smaller distance is the side the ray meets first. A direction component near zero never
  // reaches its side, so it counts as huge instead of being divided by.
  float t = std::min(std::fabs(dir.x) > 1e-6f ? hw / std::fabs(dir.x) : kHuge,
                     std::fabs(dir.y) > 1e-6f ? hh / std::fabs(dir.y) : kHuge);
  outline.push_back(centre + dir * t);
  return outline;
}

}  // namespace

ImageMesh BuildImageMesh(Rect rect, const ImageFill& fill, Color color) {
  MeshBuilder mesh(rect, color);
  const float amount = math::Clamp01(fill.amount);
  if (rect.w <= 0 || rect.h <= 0 || (fill.method != FillMethod::None && amount <= 0)) return mesh.Take();
  switch (fill.method) {
    case FillMethod::None:
      mesh.Quad(rect);
      break;
    case FillMethod::Horizontal:
      mesh.Quad(HorizontalPart(rect, amount, fill.origin));
      break;
    case FillMethod::Radial360:
      mesh.Fan(RadialOutline(rect, amount, fill.clockwise));
      break;
  }
  return mesh.Take();
}

Rect FitAspect(Rect rect, float aspect) {
  if (aspect <= 0 || rect.w <= 0 || rect.h <= 0) return rect;
  float w = rect.w, h = rect.h;
  // A 200x100 rectangle at aspect 1 is too wide: it becomes 100x100, moved in by 50.
  if (w / h > aspect) w = h * aspect;
  else h = w / aspect;
  return {rect.x + (rect.w - w) * 0.5f, rect.y + (rect.h - h) * 0.5f, w, h};
}

}  // namespace eng
