#pragma once
// Level 8: a glass of juice and a straw lying beside it. Dip the straw into the glass while
// carrying it, and tap the drink that makes.
#include "game/levels/framework/level_script.h"
#include "game/levels/framework/lifted_drags.h"
#include "game/levels/framework/tap.h"

namespace game {

class GameManager_Lv8 : public LevelScript {
  ENG_COMPONENT(GameManager_Lv8)
 public:
  static constexpr float kDipDistance = 1.5f;
  static constexpr eng::Vec2 kDrinkTapSize{8, 8};

  eng::Ref<eng::GameObject> Stick;    // the straw the player carries
  eng::Ref<eng::GameObject> Stick_1;  // the straw standing in the glass
  eng::Ref<eng::GameObject> Glass;

  eng::Ref<Smile> m_dr;
  eng::Ref<Tap> Glass_tap;
  bool isCompleted = false;

  void Reflect(eng::Fields& f) override;
  void Awake() override;
  void Update() override;

 private:
  void PlaceStraw();
};

}  // namespace game
