#pragma once
// One object's skeleton: the shared data, its current pose, the bones' world transforms
// (skeleton space, y up), the skin, a colour that multiplies every slot's, and mirroring.
#include <memory>
#include <string_view>
#include <vector>

#include "engine/anim/skeleton_data.h"
#include "engine/anim/skeleton_pose.h"

namespace eng {

class Skeleton {
 public:
  explicit Skeleton(std::shared_ptr<const SkeletonData> data);

  const SkeletonData& Data() const { return *data_; }
  const std::shared_ptr<const SkeletonData>& SharedData() const { return data_; }

  Pose& GetPose() { return pose_; }
  const Pose& GetPose() const { return pose_; }

  Color color{1, 1, 1, 1};
  // Mirrors the whole skeleton about its origin (the x or y scale of the root becomes -1).
  bool flipX = false;
  bool flipY = false;

  void SetToSetupPose() { pose_ = data_->SetupPose(); }

  // Switches skin by name ("" or "default" for the default skin alone); false for an unknown
  // name, which leaves the skin as it was. A slot's attachment comes from the skin and, when the
  // skin lacks it, from the default skin.
  bool SetSkin(std::string_view skinName);
  const Skin& CurrentSkin() const { return *skin_; }
  const Attachment* SlotAttachment(int slot) const;

  // Recomputes every bone's world transform from the pose; call after changing the pose.
  void UpdateWorldTransform();
  const Affine2& BoneWorld(int bone) const { return world_[bone]; }
  Vec2 BoneWorldPosition(int bone) const { return {world_[bone].tx, world_[bone].ty}; }
  // Degrees, counter-clockwise, of the bone's x axis in skeleton space.
  float BoneWorldRotation(int bone) const;

 private:
  std::shared_ptr<const SkeletonData> data_;
  Pose pose_;
  const Skin* skin_;
  std::vector<Affine2> world_;
};

}  // namespace eng
