#pragma once
// Something drawn above the world (an interface canvas) that takes a pointer before the world's
// colliders do. Registered with Input::AddRaycaster; asked in decreasing Priority().
#include "engine/core/math.h"

namespace eng {

class GameObject;

class PointerRaycaster {
 public:
  virtual ~PointerRaycaster() = default;
  // The object under the screen point, or nullptr to let the pointer through.
  virtual GameObject* Raycast(Vec2 screen) = 0;
  virtual int Priority() const { return 0; }
};

}  // namespace eng
