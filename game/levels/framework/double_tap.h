#pragma once
// Two presses less than half a second apart. DoubleTaps turns true at the second press and stays
// true until half a second after the latest press. Presses count whether or not it is enabled;
// the clearing runs only while it is.
#include "engine/core/component.h"
#include "game/levels/framework/flag_property.h"

namespace game {

class DoubleTap : public eng::Component {
  ENG_COMPONENT(DoubleTap)
 public:
  static constexpr double kWindow = 0.5;

  double timeStart = 0;  // game time of the latest counted press; 0 before the first
  bool doubleTaps = false;
  GAME_FLAG_PROPERTY(doubleTaps, DoubleTaps)

  void Reflect(eng::Fields& f) override;
  void OnPointerDown(const eng::PointerEvent& e) override;
  void Update() override;
};

}  // namespace game
