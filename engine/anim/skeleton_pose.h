#pragma once
// The changing part of a skeleton: each bone's local transform, each slot's colour and
// attachment, and the draw order. Animations write poses; a cross-fade blends two of them.
#include <vector>

#include "engine/core/math.h"

namespace eng {

struct BonePose {
  float x = 0, y = 0;
  float rotation = 0;  // degrees, counter-clockwise
  float scaleX = 1, scaleY = 1;
};

struct SlotPose {
  Color color{1, 1, 1, 1};
  int attachment = -1;  // index into SkeletonData::attachmentNames; -1 shows nothing
};

struct Pose {
  std::vector<BonePose> bones;
  std::vector<SlotPose> slots;
  std::vector<int> drawOrder;  // slot indices, back to front

  // ALPHA of the way from FROM to TO. Rotations take the shorter way round; attachments and the
  // draw order, which cannot be halfway, switch to TO's at the midpoint.
  static Pose Blend(const Pose& from, const Pose& to, float alpha);
};

}  // namespace eng
