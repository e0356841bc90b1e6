#pragma once
// Level 6: a bunch of grapes without its leaf, and a leaf. Bring them together, whichever one
// is carried to the other (once the other has been touched), and tap them: the bunch tilts and
// is found.
#include "game/levels/framework/level_script.h"
#include "game/levels/framework/drag.h"
#include "game/levels/framework/tap.h"
#include "game/levels/main/level_06_grape.h"

namespace game {

class GameManager_Lv6 : public LevelScript {
  ENG_COMPONENT(GameManager_Lv6)
 public:
  static constexpr float kJoinDistance = 1.0f;
  static constexpr float kTilt = 20;  // degrees the joined bunch leans when tapped
  static constexpr float kTiltTime = 0.5f;
  static constexpr eng::Vec2 kJoinedTapSize{6, 6};  // the joined bunch takes taps all around

  eng::Ref<eng::GameObject> Grape;
  eng::Ref<eng::GameObject> leaf;
  eng::Ref<eng::GameObject> Pos;  // where the grapes hang on the leaf; its parent leans at the end

  eng::Ref<Tap> leaf_tap, Grape_tap;
  eng::Ref<game::Grape> Grape_dr;
  eng::Ref<Drag> leaf_dr;
  bool m_isCombined = false;

  void Reflect(eng::Fields& f) override;
  void Awake() override;
  void Update() override;

 private:
  // Puts MOVED at AT and makes the pair one tappable object.
  void Join(eng::GameObject& moved, eng::Vec2 at);
};

}  // namespace game
