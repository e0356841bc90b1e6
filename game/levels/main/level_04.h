#pragma once
// Level 4: no bowl in the kitchen, only a top hat. Once both the hat and the noodles have been
// touched, noodles brought to the hat's opening (or the hat brought under them) settle in it, and
// a tap on either serves the noodles in the hat.
#include "game/levels/framework/level_script.h"
#include "game/levels/framework/lifted_drags.h"
#include "game/levels/framework/tap.h"

namespace game {

class GameManager_Lv4 : public LevelScript {
  ENG_COMPONENT(GameManager_Lv4)
 public:
  static constexpr float kSnapDistance = 1.5f;
  static constexpr eng::Vec2 kServedTapSize{8, 10};  // the served dish takes taps all around

  eng::Ref<eng::GameObject> Noodle;  // the found object
  eng::Ref<eng::GameObject> Pos;     // the hat's opening; its parent carries the hat's Tap
  eng::Ref<eng::GameObject> Hat;

  eng::Ref<Face> Noodle_dr, Hat_dr;
  eng::Ref<Tap> Noodle_tap, Hat_tap;

  void Reflect(eng::Fields& f) override;
  void Awake() override;
  void Update() override;

 private:
  void Serve();
};

}  // namespace game
