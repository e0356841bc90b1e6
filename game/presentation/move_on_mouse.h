#pragma once
// Moves its object with the pointer: each frame the pointer's movement, as a point of the world
// at the object's depth seen through the game camera, is added to the object's position, scaled
// by moveEase (1 follows the pointer exactly). The first frame measures from the object itself,
// so the object starts by going to the pointer.
#include <optional>

#include "engine/core/component.h"

namespace game {

class MoveOnMouse : public eng::Component {
  ENG_COMPONENT(MoveOnMouse)
 public:
  float moveEase = 1;  // 0..1
  bool IsAuto = true;

  void Reflect(eng::Fields& f) override;
  void Update() override;

 private:
  std::optional<eng::Vec2> lastPointer_;
};

}  // namespace game
