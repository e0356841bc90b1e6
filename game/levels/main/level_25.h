#pragma once
// Level 25: a vending machine in the station hall has swallowed a coin and a bottle of cola hangs
// stuck behind its glass. Shake the phone: the machine rocks, the bottle tips over and drops into
// the tray below. Tap the bottle.
#include "game/levels/framework/level_script.h"
#include "game/levels/framework/tap.h"
#include "game/shop/skeleton_anim_controller.h"

namespace game {

class GameManager_Lv25 : public LevelScript {
  ENG_COMPONENT(GameManager_Lv25)
 public:
  static constexpr float kShakeThreshold = 2;  // g

  eng::Ref<eng::GameObject> ChaiCoca;  // the bottle in the tray: hidden until it has dropped
  eng::Ref<SkeletonAnimController> AnimCoca;
  float shakeThreshold = kShakeThreshold;

  bool isCompleted = false;  // shaken
  eng::Ref<Tap> ChaiCoca_tap;

  void Reflect(eng::Fields& f) override;
  void Awake() override;
  void Update() override;

 private:
  void DropTheBottle();
  void ShowTheBottle();
};

}  // namespace game
