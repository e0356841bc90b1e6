#pragma once
// Level 36: a girl on roller skates hides behind the open door of the hall, only her hand on its
// edge showing. Tilt the phone to the right: she rolls in across the floor, wobbling, and stops
// waving, a pink bow in her hair. Tap the bow.
#include "game/levels/framework/level_script.h"
#include "game/levels/framework/tap.h"
#include "game/shop/skeleton_anim_controller.h"

namespace game {

class GameController_Lv36 : public LevelScript {
  ENG_COMPONENT(GameController_Lv36)
 public:
  static constexpr float kTilt = 0.6f;  // g along x; a reading of exactly this is no tilt

  eng::Ref<SkeletonAnimController> GirlAnim;
  eng::Ref<eng::GameObject> CaiNo;  // the hair bow: shown once she has rolled in

  bool isWon = false;
  bool appearGirl = false;
  eng::Ref<Tap> CaiNo_tap;

  void Reflect(eng::Fields& f) override;
  void Awake() override;
  void Update() override;

 private:
  void RollIn();
};

}  // namespace game
