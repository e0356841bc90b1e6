#pragma once
// Level 22's diamond: held above the finger (so the finger does not hide it) and brought to the
// front at every press. Press scale and drag test the enabled flag; the release does not. No
// sound.
#include "engine/core/component.h"
#include "game/levels/framework/flag_property.h"

namespace game {

class Diamon : public eng::Component {
  ENG_COMPONENT(Diamon)
 public:
  static constexpr float kLift = 1.5f;
  static constexpr int kHeldOrder = 7;

  bool isDrag = false;
  GAME_FLAG_PROPERTY(isDrag, IsDrag)

  void Reflect(eng::Fields& f) override;
  void OnPointerDown(const eng::PointerEvent& e) override;
  void OnPointerDrag(const eng::PointerEvent& e) override;
  void OnPointerUp(const eng::PointerEvent& e) override;
};

}  // namespace game
