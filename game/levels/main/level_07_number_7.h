#pragma once
// The 7 of level 7's title, which the player may pull out of the in-game bar: it swells to the
// size of the scene's digits while held, follows one unit above the finger, shrinks back when
// dropped and stays wherever it was dropped.
#include "engine/core/component.h"
#include "game/levels/framework/flag_property.h"

namespace game {

class Number_7 : public eng::Component {
  ENG_COMPONENT(Number_7)
 public:
  static constexpr float kLift = 1.0f;
  static constexpr float kHeldScale = 2.5f;
  static constexpr float kScaleTime = 0.1f;

  bool isDrag = false;
  GAME_FLAG_PROPERTY(isDrag, IsDrag)

  void Reflect(eng::Fields& f) override;
  void OnPointerDown(const eng::PointerEvent& e) override;
  void OnPointerDrag(const eng::PointerEvent& e) override;
  void OnPointerUp(const eng::PointerEvent& e) override;
};

}  // namespace game
