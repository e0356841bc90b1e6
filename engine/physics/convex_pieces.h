#pragma once
// Splits a collider outline into the convex pieces the solver accepts. Outlines may wind either
// way and be concave; pieces come out counter-clockwise. Pieces too small or thin for the solver
// to represent are dropped, so a collider scaled to nothing simply has no pieces.
#include <vector>

#include "engine/core/math.h"

namespace eng::polygon {

float SignedArea(const std::vector<Vec2>& points);  // positive when counter-clockwise
bool IsConvex(const std::vector<Vec2>& points);

// MAX_VERTICES bounds a single convex piece; concave or larger outlines become triangles.
// MIN_EDGE is the shortest edge a piece may keep.
std::vector<std::vector<Vec2>> ConvexPieces(const std::vector<Vec2>& outline, int maxVertices, float minEdge);

}  // namespace eng::polygon
