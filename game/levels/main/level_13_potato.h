#pragma once
// Level 13's potato: every press on it reports a tap, enabled or not.
#include "engine/core/component.h"
#include "game/levels/framework/flag_property.h"

namespace game {

class Potato : public eng::Component {
  ENG_COMPONENT(Potato)
 public:
  bool isTap = false;
  GAME_FLAG_PROPERTY(isTap, IsTap)

  void OnPointerDown(const eng::PointerEvent&) override { isTap = true; }
};

}  // namespace game
