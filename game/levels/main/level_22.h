#pragma once
// Level 22: a snowman stands in the snowy garden with a diamond frozen inside, and a ring waits
// for its stone. Bring the sun down to the snowman: it stays over him, he melts into a puddle and
// the diamond is free; set it in the ring and tap the ring.
#include "engine/physics/collider.h"
#include "game/levels/framework/drag.h"
#include "game/levels/framework/level_script.h"
#include "game/levels/framework/tap.h"
#include "game/levels/main/level_22_diamon.h"
#include "game/shop/skeleton_anim_controller.h"

namespace game {

class GameManager_Lv22 : public LevelScript {
  ENG_COMPONENT(GameManager_Lv22)
 public:
  static constexpr float kMeltDistance = 3.5f;   // the sun reaches the snowman
  static constexpr float kMeltDelay = 2;         // the sun shines this long before he melts
  static constexpr float kPlaceDistance = 1.0f;  // the diamond reaches its place in the ring
  static constexpr float kSettleTime = 0.1f;
  static constexpr eng::Vec2 kRingTapSize{6, 6};

  eng::Ref<eng::GameObject> Sun;
  eng::Ref<eng::GameObject> SnowMan;
  eng::Ref<eng::GameObject> Diamond;
  eng::Ref<eng::GameObject> Pos;    // where the sun stays while the snowman melts
  eng::Ref<eng::GameObject> Pos_1;  // the diamond's place; its parent, the ring, is the found object
  eng::Ref<eng::GameObject> Ring;
  eng::Ref<SkeletonAnimController> AnimSnowMan;
  eng::Ref<eng::GameObject> Hint_Setting;  // where the second hint's finger ends, below the setting

  eng::Ref<eng::Collider> Diamond_Col, Sun_Col;
  eng::Ref<Drag> m_dr;
  eng::Ref<Diamon> m_dr1;
  eng::Ref<Tap> Ring_tap;
  bool isMelting = false;
  bool isCompleted = false;

  void Reflect(eng::Fields& f) override;
  void Awake() override;
  void Update() override;

 private:
  void Melt();
  void FreeTheDiamond();
  // The next hint bought shows the diamond carried to the setting.
  void OfferTheDiamondsHint();
  void SetTheDiamond();
};

}  // namespace game
