/*
 * Dresses a skeleton in the saved skin and accessory. Update compares the saved IDs with the pair
 * last shown and, when either differs, hands both through ShowInUse to Show. LateUpdate then
 * places the active accessories at the position and angle of the hand bone.
 */
#include "game/shop/character_look.h"

#include "engine/anim/animation_state.h"
#include "engine/anim/skeleton.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/fields.h"
#include "game/core/data_controller.h"

namespace game {

ENG_REGISTER_COMPONENT(CharacterLook);

void CharacterLook::Reflect(eng::Fields& f) {
  f("skeleton", skeleton);
  f("skinNames", skinNames);
  f("accessories", accessories);
  f("hand", hand);
}

void CharacterLook::Update() {
  const DataController* data = DataController::Instance();
  if (data && (data->Data.SkinID != shownSkin_ || data->Data.WeaponID != shownWeapon_)) ShowInUse();
}

void CharacterLook::ShowInUse() {
  if (const DataController* data = DataController::Instance()) Show(data->Data.SkinID, data->Data.WeaponID);
}

void CharacterLook::Show(int skinId, int weaponId) {
  // Recorded before the range check, so a skin ID without a name keeps the old skin on and is not
  // tried again each frame.
  shownSkin_ = skinId;
  shownWeapon_ = weaponId;
  if (skeleton && skinId >= 0 && skinId < static_cast<int>(skinNames.size())) {
    skeleton->skin = skinNames[skinId];
    if (eng::Skeleton* s = skeleton->GetSkeleton()) s->SetSkin(skeleton->skin);
  }
  // An ID that matches no index, such as -1, hides every accessory.
  for (size_t i = 0; i < accessories.size(); ++i)
    if (accessories[i]) accessories[i]->SetActive(static_cast<int>(i) == weaponId);
}

void CharacterLook::Cheer() {
  eng::AnimationState* state = skeleton ? skeleton->State() : nullptr;
  // A skeleton without this animation goes on with what it is playing.
  if (!state || !skeleton->GetSkeleton()->Data().FindAnimation("Cheer")) return;
  state->SetAnimation(0, "Cheer", false);
  state->AddAnimation(0, "Idle", true, 0);
}

std::string CharacterLook::SkinName() const {
  return skeleton ? skeleton->skin : std::string();
}

void CharacterLook::LateUpdate() {
  eng::Skeleton* s = skeleton ? skeleton->GetSkeleton() : nullptr;
  if (!s) return;
  const int bone = s->Data().FindBone(hand);
  if (bone < 0) return;
  // Bone world values derive from the local pose, so they are refreshed before being read.
  s->UpdateWorldTransform();
  const eng::Vec2 at = s->BoneWorldPosition(bone);
  const float angle = s->BoneWorldRotation(bone);
  for (eng::Ref<eng::GameObject>& accessory : accessories) {
    if (!accessory || !accessory->ActiveSelf()) continue;
    accessory->GetTransform().SetLocalPosition({at.x, at.y, 0});
    accessory->GetTransform().SetLocalRotation(angle);
  }
}

}  // namespace game
