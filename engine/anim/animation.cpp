/*
 * Samples an animation's timelines at one time and writes the results into a pose. Bones start
 * from the setup pose, not from the pose's current values, so applying twice doesn't add up;
 * whatever has no timeline is left untouched.
 */
#include "engine/anim/animation.h"

namespace eng {

void Animation::Apply(Pose& pose, const Pose& setup, float time) const {
  for (const BoneTimeline& t : bones) {
    const BonePose& rest = setup.bones[t.bone];
    BonePose& out = pose.bones[t.bone];
    Vec2 v = t.keys.Sample(time);
    switch (t.property) {
      case BoneTimeline::Property::Rotate: out.rotation = rest.rotation + v.x; break;
      case BoneTimeline::Property::Translate: out.x = rest.x + v.x; out.y = rest.y + v.y; break;
      // A rest scale of 2 with a sampled 1.5 gives 3, and a sampled 1 keeps the rest scale.
      case BoneTimeline::Property::Scale: out.scaleX = rest.scaleX * v.x; out.scaleY = rest.scaleY * v.y; break;
    }
  }
  for (const SlotTimeline& t : slots) {
    Color c = t.keys.Sample(time);
    Color& out = pose.slots[t.slot].color;
    if (t.property == SlotTimeline::Property::Color) out = c;
    else out.a = c.a;
  }
  for (const AttachmentTimeline& t : attachments) {
    int i = t.keys.IndexAt(time);
    if (i >= 0) pose.slots[t.slot].attachment = t.keys.keys[i].value;
  }
  if (!drawOrder.keys.empty()) {
    int i = drawOrder.IndexAt(time);
    if (i >= 0) pose.drawOrder = drawOrder.keys[i].value;
  }
}

}  // namespace eng
