#pragma once
// A skeleton as loaded from content/assets/skeletons/NAME.json (see docs/skeleton-format.md):
// the bone tree, the slots that carry pictures, the skins that say which sprite each slot's
// attachment shows, and the animations. Loaded once and shared by every object that shows it;
// a Skeleton holds one object's changing pose.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/animation.h"
#include "engine/anim/skeleton_pose.h"
#include "engine/core/math.h"

namespace eng {

struct Sprite;

struct BoneData {
  std::string name;
  int parent = -1;  // index of an earlier bone; -1 for the root
  BonePose setup;
  float length = 0;  // for tools and debug drawing only
};

struct SlotData {
  std::string name;
  int bone = 0;
  SlotPose setup;
};

// What a slot shows: a sprite placed relative to the slot's bone.
struct Attachment {
  std::string name;
  std::string spriteName;
  std::shared_ptr<Sprite> sprite;  // null when no sprite manifest was at hand while loading
  float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;
  float width = 0, height = 0;  // world units; 0 keeps the sprite's own size

  // Attachment space to bone space.
  Affine2 Local() const { return Affine2::TRS({x, y}, rotation, {scaleX, scaleY}); }
};

struct Skin {
  std::string name;
  // Per slot: attachment name index to attachment.
  std::vector<std::map<int, Attachment>> slots;

  const Attachment* Find(int slot, int attachmentName) const;
};

class SkeletonData {
 public:
  static constexpr std::string_view kAssetKind = "skeleton";

  std::string name;
  std::string file;  // for messages: "assets/skeletons/cat.json"
  std::vector<BoneData> bones;
  std::vector<SlotData> slots;
  std::vector<std::string> attachmentNames;  // every attachment name used, indexed by poses
  Skin defaultSkin;
  std::vector<Skin> skins;  // the named skins besides "default"
  std::map<std::string, Animation, std::less<>> animations;
  float defaultMix = 0;  // seconds of cross-fade between queued animations

  int FindBone(std::string_view boneName) const;
  int FindSlot(std::string_view slotName) const;
  int FindAttachmentName(std::string_view attachmentName) const;
  // The named skin; "default" or "" is the default skin. nullptr when unknown.
  const Skin* FindSkin(std::string_view skinName) const;
  const Animation* FindAnimation(std::string_view animationName) const;
  // Every bone and slot at rest, slots drawn in list order.
  const Pose& SetupPose() const { return setupPose_; }

  // Called by the loader once bones and slots are final.
  void FinishSetup();

 private:
  Pose setupPose_;
};

}  // namespace eng
