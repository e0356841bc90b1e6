#pragma once
// Level 23's cake: every press on it is recorded, whether the component is on or not.
#include "engine/core/component.h"
#include "game/levels/framework/flag_property.h"

namespace game {

class Donut : public eng::Component {
  ENG_COMPONENT(Donut)
 public:
  bool isTapped = false;
  GAME_FLAG_PROPERTY(isTapped, IsTapped)

  void Reflect(eng::Fields& f) override;
  void OnPointerDown(const eng::PointerEvent& e) override;
};

}  // namespace game
