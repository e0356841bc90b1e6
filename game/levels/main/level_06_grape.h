#pragma once
// Level 6's bunch of grapes: carried 1.5 units above the finger in front of the scene, left where
// it is dropped, and IsActived once it has been pressed while on.
#include "game/levels/framework/flag_property.h"
#include "game/levels/framework/lifted_drags.h"

namespace game {

class Grape : public LiftedDrag {
  ENG_COMPONENT(Grape)
 public:
  bool isActived = false;
  GAME_FLAG_PROPERTY(isActived, IsActived)
  void Reflect(eng::Fields& f) override;

 protected:
  void Pressed() override { isActived = true; }
};

}  // namespace game
