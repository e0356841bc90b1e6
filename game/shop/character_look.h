#pragma once
// A character wearing what the player has in use: the skin in use (SkinID) as a skin of its
// skeleton, named by skinNames (index = skin ID), and the accessory in use (WeaponID) held in its
// hand: accessories are objects under the skeleton's object (index = weapon ID, entries may be
// empty), carried by the hand bone. It follows the saved choice by itself, so the home screen and
// the shop show a purchase at once; the shop's character jumps for joy at every new item.
#include <string>
#include <vector>

#include "engine/anim/skeleton_renderer.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"

namespace game {

class CharacterLook : public eng::Component {
  ENG_COMPONENT(CharacterLook)
 public:
  eng::Ref<eng::SkeletonRenderer> skeleton;
  std::vector<std::string> skinNames;
  std::vector<eng::Ref<eng::GameObject>> accessories;
  std::string hand = "armR";  // the bone that carries the accessory

  void Reflect(eng::Fields& f) override;
  void Update() override;
  void LateUpdate() override;

  // Puts on the skin and accessory in use now.
  void ShowInUse();
  void Show(int skinId, int weaponId);
  int ShownSkin() const { return shownSkin_; }
  int ShownWeapon() const { return shownWeapon_; }
  // A jump for joy (the skeleton's Cheer), then Idle again.
  void Cheer();
  // The skeleton's skin name ("" for none).
  std::string SkinName() const;

 private:
  int shownSkin_ = -1;
  int shownWeapon_ = -1;
};

}  // namespace game
