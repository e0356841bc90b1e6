/*
 * Cleans an outline, makes it counter-clockwise, and returns it whole when it is convex and small
 * enough or otherwise as ear-clipped triangles. The steps run in that order because the clipping
 * reads a left turn as a convex corner. Pieces that fail the size test are removed at the end, so
 * the result may be empty.
 */
#include "engine/physics/convex_pieces.h"

#include <algorithm>
#include <cmath>

namespace eng::polygon {

namespace {

constexpr float kMinArea = 1e-5f;  // below this the solver's centroid and normals break down
constexpr float kCollinear = 1e-9f;

// Twice the signed area of the triangle a, b, c: positive when c lies left of the line from a to
// b.
float Cross(Vec2 a, Vec2 b, Vec2 c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); }

bool InTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
  // Edges count as inside, so a vertex lying on an ear's border blocks that ear.
  return Cross(a, b, p) >= 0 && Cross(b, c, p) >= 0 && Cross(c, a, p) >= 0;
}

// Removes repeated points (including a closing copy of the first).
std::vector<Vec2> WithoutRepeats(const std::vector<Vec2>& points, float minEdge) {
  std::vector<Vec2> out;
  for (Vec2 p : points)
    if (out.empty() || Vec2::Distance(out.back(), p) >= minEdge) out.push_back(p);
  while (out.size() > 1 && Vec2::Distance(out.front(), out.back()) < minEdge) out.pop_back();
  return out;
}

bool Usable(const std::vector<Vec2>& piece, float minEdge) {
  if (piece.size() < 3 || std::fabs(SignedArea(piece)) < kMinArea) return false;
  for (size_t i = 0; i < piece.size(); ++i)
    for (size_t j = i + 1; j < piece.size(); ++j)
      if (Vec2::Distance(piece[i], piece[j]) < minEdge) return false;
  return true;
}

// Ear clipping of a counter-clockwise simple polygon. A self-crossing outline stops when no ear
// is left; the triangles found so far are kept.
std::vector<std::vector<Vec2>> Triangulate(std::vector<Vec2> ring) {
  std::vector<std::vector<Vec2>> triangles;
  // Each pass removes one vertex or stops, so the loop ends; a square loses one ear and the last
  // three points make its second triangle.
  while (ring.size() > 3) {
    bool clipped = false;
    const size_t n = ring.size();
    for (size_t i = 0; i < n && !clipped; ++i) {
      Vec2 a = ring[(i + n - 1) % n], b = ring[i], c = ring[(i + 1) % n];
      float turn = Cross(a, b, c);
      if (std::fabs(turn) <= kCollinear) {  // a straight or spiked vertex adds no area
        ring.erase(ring.begin() + static_cast<long>(i));
        clipped = true;
        break;
      }
      if (turn < 0) continue;  // reflex vertex
      bool empty = true;
      for (size_t k = 0; k < n && empty; ++k) {
        if (k == i || k == (i + n - 1) % n || k == (i + 1) % n) continue;
        // An outline may touch itself at a corner; the inclusive test would let that twin point
        // block the ear.
        if (ring[k] == a || ring[k] == b || ring[k] == c) continue;
        if (InTriangle(ring[k], a, b, c)) empty = false;
      }
      if (!empty) continue;
      triangles.push_back({a, b, c});
      ring.erase(ring.begin() + static_cast<long>(i));
      clipped = true;
    }
    if (!clipped) break;
  }
  if (ring.size() == 3) triangles.push_back(ring);
  return triangles;
}

}  // namespace

float SignedArea(const std::vector<Vec2>& points) {
  // Shoelace sum: the unit square (0, 0), (1, 0), (1, 1), (0, 1) adds 0 + 1 + 1 + 0, giving area
  // 1; the reverse order gives -1.
  float twice = 0;
  for (size_t i = 0; i < points.size(); ++i) {
    Vec2 a = points[i], b = points[(i + 1) % points.size()];
    twice += a.x * b.y - b.x * a.y;
  }
  return twice * 0.5f;
}

bool IsConvex(const std::vector<Vec2>& points) {
  const size_t n = points.size();
  if (n < 3) return false;
  int sign = 0;
  for (size_t i = 0; i < n; ++i) {
    float turn = Cross(points[i], points[(i + 1) % n], points[(i + 2) % n]);
    // Straight vertices have no say, and an outline with nothing but straight ones ends as not
    // convex.
    if (std::fabs(turn) <= kCollinear) continue;
    int s = turn > 0 ? 1 : -1;
    if (sign != 0 && s != sign) return false;
    sign = s;
  }
  return sign != 0;
}

std::vector<std::vector<Vec2>> ConvexPieces(const std::vector<Vec2>& outline, int maxVertices, float minEdge) {
  std::vector<Vec2> ring = WithoutRepeats(outline, minEdge);
  if (ring.size() < 3) return {};
  if (SignedArea(ring) < 0) std::reverse(ring.begin(), ring.end());

  std::vector<std::vector<Vec2>> pieces;
  if (IsConvex(ring) && static_cast<int>(ring.size()) <= maxVertices) pieces.push_back(ring);
  else pieces = Triangulate(std::move(ring));
  std::erase_if(pieces, [&](const std::vector<Vec2>& p) { return !Usable(p, minEdge); });
  return pieces;
}

}  // namespace eng::polygon
