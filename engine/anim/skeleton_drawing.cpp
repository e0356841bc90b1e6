/*
 * Walks the pose's draw order, resolves each slot to an attachment through the skeleton's skin,
 * and submits one textured quad per visible slot. Bone transforms are read as cached, so
 * UpdateWorldTransform must have run since the last pose change.
 */
#include "engine/anim/skeleton_drawing.h"

#include <array>

#include "engine/anim/skeleton.h"
#include "engine/render/render_context.h"
#include "engine/render/sprite.h"

namespace eng {

namespace {

// The attachment's size in world units: as written, or the sprite's own; one side alone keeps
// the sprite's proportions.
Vec2 AttachmentSize(const Attachment& a) {
  const Vec2 natural = a.sprite->SizeInUnits();
  if (a.width > 0 && a.height > 0) return {a.width, a.height};
  // With width 2 and a 4 by 1 sprite, the height becomes 2 * 1 / 4 = 0.5. The test on natural.x
  // avoids dividing by zero.
  if (a.width > 0 && natural.x > 0) return {a.width, a.width * natural.y / natural.x};
  if (a.height > 0 && natural.y > 0) return {a.height * natural.x / natural.y, a.height};
  return natural;
}

}  // namespace

void DrawSkeleton(RenderContext& ctx, const Skeleton& skeleton, const Affine2& model, Color tint) {
  static constexpr std::array<int, 6> kQuad{0, 1, 2, 0, 2, 3};
  const SkeletonData& data = skeleton.Data();
  const Pose& pose = skeleton.GetPose();
  for (int slot : pose.drawOrder) {
    const Attachment* a = skeleton.SlotAttachment(slot);
    if (!a || !a->sprite) continue;
    const Color color = tint * skeleton.color * pose.slots[slot].color;
    if (color.a <= 0) continue;
    const Affine2 place = skeleton.BoneWorld(data.slots[slot].bone) * a->Local();
    const Vec2 size = AttachmentSize(*a);
    // Places the pivot at the attachment's origin: pivot (0.5, 0.5) and size (2, 1) give corners
    // from (-1, -0.5) to (1, 0.5).
    const Vec2 low{-a->sprite->pivot.x * size.x, -a->sprite->pivot.y * size.y};
    const Vec2 high = low + size;
    // uv run from the region's top-left; local y runs up.
    const std::array<Vertex, 4> quad{
        Vertex{place.Apply({low.x, low.y}), color, {0, 1}},
        Vertex{place.Apply({high.x, low.y}), color, {1, 1}},
        Vertex{place.Apply({high.x, high.y}), color, {1, 0}},
        Vertex{place.Apply({low.x, high.y}), color, {0, 0}},
    };
    // The vertices are in skeleton space; model is passed along to take them into drawing space.
    ctx.DrawTriangles(a->sprite.get(), quad, kQuad, model);
  }
}

}  // namespace eng
