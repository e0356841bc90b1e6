#pragma once
// A short tap: a release within 0.25 s of the press, both taken while enabled, latches IsTap.
// Nothing here clears it; a level clears it itself to wait for another tap.
#include "engine/core/component.h"
#include "game/levels/framework/flag_property.h"

namespace game {

class Tap : public eng::Component {
  ENG_COMPONENT(Tap)
 public:
  static constexpr double kMaxPressTime = 0.25;

  double timeStart = 0;  // game time of the last press taken while enabled
  bool isTap = false;
  GAME_FLAG_PROPERTY(isTap, IsTap)

  void Reflect(eng::Fields& f) override;
  void OnPointerDown(const eng::PointerEvent& e) override;
  void OnPointerUp(const eng::PointerEvent& e) override;
};

}  // namespace game
