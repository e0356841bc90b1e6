/*
 * Keeps one object's pose over shared skeleton data and derives bone transforms and visible
 * attachments from it. World transforms are cached, so a change to the pose or to flipX or flipY
 * shows in the BoneWorld methods after UpdateWorldTransform has run.
 */
#include "engine/anim/skeleton.h"

#include <cmath>

namespace eng {

Skeleton::Skeleton(std::shared_ptr<const SkeletonData> data)
    : data_(std::move(data)), pose_(data_->SetupPose()), skin_(&data_->defaultSkin), world_(data_->bones.size()) {
  UpdateWorldTransform();
}

bool Skeleton::SetSkin(std::string_view skinName) {
  const Skin* skin = data_->FindSkin(skinName);
  if (!skin) return false;
  // Points into data_, which this object keeps alive through its shared_ptr.
  skin_ = skin;
  return true;
}

const Attachment* Skeleton::SlotAttachment(int slot) const {
  int name = pose_.slots[slot].attachment;
  if (name < 0) return nullptr;
  if (const Attachment* a = skin_->Find(slot, name)) return a;
  return data_->defaultSkin.Find(slot, name);
}

void Skeleton::UpdateWorldTransform() {
  const Affine2 mirror = Affine2::TRS({0, 0}, 0, {flipX ? -1.0f : 1.0f, flipY ? -1.0f : 1.0f});
  for (size_t i = 0; i < world_.size(); ++i) {
    const BonePose& p = pose_.bones[i];
    const Affine2 local = Affine2::TRS({p.x, p.y}, p.rotation, {p.scaleX, p.scaleY});
    const int parent = data_->bones[i].parent;
    // Parents have lower indices than their children, so world_[parent] is already up to date in
    // this pass. Mirroring enters at the root and reaches the rest through it.
    world_[i] = (parent < 0 ? mirror : world_[parent]) * local;
  }
}

float Skeleton::BoneWorldRotation(int bone) const {
  const Affine2& m = world_[bone];
  // Mirroring is included: a root turned 30 degrees reads 150 under flipX.
  return std::atan2(m.b, m.a) * kRadToDeg;
}

}  // namespace eng
