/*
 * Looks up the parts of a loaded skeleton by name and builds the setup pose that new Skeletons
 * copy. Poses refer to bones, slots and attachment names by their index in these lists, so
 * reordering a list would break them.
 */
#include "engine/anim/skeleton_data.h"

#include <algorithm>

namespace eng {

namespace {

// Linear search for the first match, or -1; unique names are the loader's job.
template <class T>
int IndexByName(const std::vector<T>& items, std::string_view name) {
  auto it = std::find_if(items.begin(), items.end(), [&](const T& item) { return item.name == name; });
  return it == items.end() ? -1 : static_cast<int>(it - items.begin());
}

}  // namespace

const Attachment* Skin::Find(int slot, int attachmentName) const {
  // A Skin whose slots were never sized simply has no attachments.
  if (slot < 0 || slot >= static_cast<int>(slots.size())) return nullptr;
  auto it = slots[slot].find(attachmentName);
  return it == slots[slot].end() ? nullptr : &it->second;
}

int SkeletonData::FindBone(std::string_view boneName) const { return IndexByName(bones, boneName); }
int SkeletonData::FindSlot(std::string_view slotName) const { return IndexByName(slots, slotName); }

int SkeletonData::FindAttachmentName(std::string_view attachmentName) const {
  auto it = std::find(attachmentNames.begin(), attachmentNames.end(), attachmentName);
  return it == attachmentNames.end() ? -1 : static_cast<int>(it - attachmentNames.begin());
}

const Skin* SkeletonData::FindSkin(std::string_view skinName) const {
  if (skinName.empty() || skinName == "default") return &defaultSkin;
  int i = IndexByName(skins, skinName);
  // The pointer goes into the vector, so adding a skin later could leave it dangling.
  return i < 0 ? nullptr : &skins[i];
}

const Animation* SkeletonData::FindAnimation(std::string_view animationName) const {
  auto it = animations.find(animationName);
  return it == animations.end() ? nullptr : &it->second;
}

void SkeletonData::FinishSetup() {
  // Starting from an empty pose keeps a second call from appending everything twice.
  setupPose_ = {};
  for (const BoneData& b : bones) setupPose_.bones.push_back(b.setup);
  for (size_t i = 0; i < slots.size(); ++i) {
    setupPose_.slots.push_back(slots[i].setup);
    setupPose_.drawOrder.push_back(static_cast<int>(i));
  }
}

}  // namespace eng
