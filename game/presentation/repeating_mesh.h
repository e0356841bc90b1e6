#pragma once
// The triangles that show a rectangle of a picture repeated in every direction. The renderer
// clamps texture coordinates to a sprite's region, so the rectangle is cut at every edge where
// the picture repeats, and each piece shows its share of one copy.
#include "engine/core/math.h"
#include "engine/ui/image_mesh.h"

namespace game {

// RECT (local space, y up) showing TEXTURE_RECT of the picture: x and y from the picture's
// lower-left corner and w and h in picture widths and heights, so (0, 0, 1, 1) shows it once and
// (0.25, 0, 1, 1) shows its right three quarters and then its left quarter. Empty when either
// rectangle has no area.
eng::ImageMesh BuildRepeatingMesh(eng::Rect rect, eng::Rect textureRect, eng::Color color);

}  // namespace game
