#pragma once
// Level 3: loose dollar bills on a desk. Drop one of the two loose bills onto the other (both
// touched, neither held any more) and the three bills become one banded bundle, which the player
// taps.
#include "engine/scene/fields.h"
#include "game/levels/framework/level_script.h"
#include "game/levels/framework/drag.h"

namespace game {

class GameManager_Lv3 : public LevelScript {
  ENG_COMPONENT(GameManager_Lv3)
 public:
  static constexpr float kJoinDistance = 1.5f;

  eng::Ref<eng::GameObject> Dolar, Dolar1;  // the two bills to join
  eng::Ref<eng::GameObject> Dolar2;         // a third bill that goes into the bundle with them
  eng::TemplateRef Dolar_Bill;              // the bundle they make
  eng::Ref<eng::GameObject> target_obj;     // the bundle once made, and the found object

  eng::Ref<Drag> m_dr, m_dr1;
  bool isCombined = false;

  void Reflect(eng::Fields& f) override;
  void Awake() override;
  void Update() override;

 private:
  void MakeBundle();
};

}  // namespace game
