#pragma once
// Draws a posed skeleton: every slot's attachment, in draw order (back to front), as a textured
// quad. Shared by every component that shows a skeleton, in the world or in an interface.
#include "engine/core/math.h"

namespace eng {

class RenderContext;
class Skeleton;

// MODEL maps skeleton space into drawing space. Each slot is tinted by TINT × the skeleton's
// colour × the slot's colour; slots without a sprite or fully transparent are skipped.
void DrawSkeleton(RenderContext& ctx, const Skeleton& skeleton, const Affine2& model, Color tint);

}  // namespace eng
