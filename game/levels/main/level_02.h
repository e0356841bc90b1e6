#pragma once
// Level 2: an ice-cream scoop in its tub and an empty cone in its stand. Carry either one onto
// the other (once the other has been touched): they make one ice cream, which the player taps.
#include "game/levels/framework/level_script.h"
#include "game/levels/framework/drag.h"
#include "game/levels/framework/tap.h"

namespace game {

class GameManager_Lv2 : public LevelScript {
  ENG_COMPONENT(GameManager_Lv2)
 public:
  static constexpr float kJoinDistance = 1.5f;
  static constexpr eng::Vec2 kJoinedTapSize{4, 7};  // the whole ice cream, around the join

  eng::Ref<eng::GameObject> Kem;   // the scoop
  eng::Ref<eng::GameObject> Cone;  // the cone, and the found object

  eng::Ref<Drag> Cone_dr, Kem_dr;
  eng::Ref<Tap> Cone_tap, Kem_tap;
  bool isCombined = false;

  void Reflect(eng::Fields& f) override;
  void Awake() override;
  void Update() override;

 private:
  // Puts MOVED onto ONTO and makes the pair one tappable ice cream.
  void Join(eng::GameObject& moved, const eng::GameObject& onto);
};

}  // namespace game
