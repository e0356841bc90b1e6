#pragma once
// Level 9: a child stands in the room and a towel lies folded on a chair. Throw the towel over
// the child (the finger, not the towel, must reach them) and a ghost gets up from under it;
// tap the ghost.
#include "game/levels/framework/level_script.h"
#include "game/levels/framework/tap.h"
#include "game/levels/main/level_09_towel.h"
#include "game/shop/skeleton_anim_controller.h"

namespace game {

class GameManager_Lv9 : public LevelScript {
  ENG_COMPONENT(GameManager_Lv9)
 public:
  static constexpr float kReachDistance = 1.5f;

  eng::Ref<eng::GameObject> towel;
  eng::Ref<eng::GameObject> towel_1;
  eng::Ref<eng::GameObject> Point;  // on the child: where the towel must be brought
  eng::Ref<eng::GameObject> Ghost;
  eng::Ref<SkeletonAnimController> animGhost;

  eng::Ref<Towel> m_dr;
  eng::Ref<Tap> Ghost_tap;
  bool m_isCombined = false;

  void Reflect(eng::Fields& f) override;
  void Awake() override;
  void Update() override;

 private:
  void CoverTheChild();
  void RaiseTheGhost();
};

}  // namespace game
