#pragma once
// Level 48: a cosy living room. A ginger kitten sits on the sofa among flowered cushions, but the
// goal picture in the bar shows only a flowered cloth with two ears poking out from under it: the
// kitten cannot be tapped yet. Drag the cloth off the goal picture itself: the kitten comes out
// from under it there, the kitten on the sofa meows, and a tap on it finds it.
#include <string>

#include "game/levels/framework/level_script.h"
#include "game/levels/framework/single_level_controller.h"
#include "game/levels/framework/tap.h"

namespace game {

class GameController_Lv48 : public LevelScript {
  ENG_COMPONENT(GameController_Lv48)
 public:
  // How far from its place the cloth must be, in the interface's world units, for the kitten to be
  // found: 180 canvas units, more than the goal picture is wide, on every screen shape.
  static constexpr float kUncovered = 1.5f;

  eng::Ref<eng::GameObject> MeoCon;   // the kitten; the target; its Tap is off until uncovered
  eng::Ref<eng::GameObject> HoaTiet;  // the cloth over the goal picture, with the part dragged
  eng::Ref<SingleLevelController> level;
  eng::Vec2 originalPos{}, currentPos{};  // the cloth's resting place and where it is, interface units
  eng::Ref<Tap> MeoCon_tap;
  std::string meowSfx;  // the kitten's answer the first time the cloth comes off

  void Reflect(eng::Fields& f) override;
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  // The hint starts at the cloth.
  void UpdateHint();

 private:
  void Uncovered();
  bool uncovered_ = false;
};

}  // namespace game
