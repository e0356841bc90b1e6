/*
 * Blends two poses index by index; both must hold equally many bones and slots.
 */
#include "engine/anim/skeleton_pose.h"

namespace eng {

Pose Pose::Blend(const Pose& from, const Pose& to, float alpha) {
  Pose out = alpha < 0.5f ? from : to;
  for (size_t i = 0; i < out.bones.size(); ++i) {
    const BonePose& a = from.bones[i];
    const BonePose& b = to.bones[i];
    BonePose& o = out.bones[i];
    o.x = math::Lerp(a.x, b.x, alpha);
    o.y = math::Lerp(a.y, b.y, alpha);
    // From 350 to 10 degrees the wrapped difference is 20, not -340, so halfway gives 360; the sum
    // is not wrapped again.
    o.rotation = a.rotation + math::WrapAngle(b.rotation - a.rotation) * alpha;
    o.scaleX = math::Lerp(a.scaleX, b.scaleX, alpha);
    o.scaleY = math::Lerp(a.scaleY, b.scaleY, alpha);
  }
  for (size_t i = 0; i < out.slots.size(); ++i)
    out.slots[i].color = Color::Lerp(from.slots[i].color, to.slots[i].color, alpha);
  return out;
}

}  // namespace eng
