#pragma once
// Sends press, drag and release to the object each pointer pressed. When a pointer goes down, the
// object hit first under it is found and kept for that pointer: interface raycasters are asked
// first, then the world's colliders at that point, of which the nearest to the camera wins (the
// smallest world z), then the highest sorting layer, then the highest sorting order of a
// Renderable on the object, then the latest in scene order. Every component of that object then
// gets OnPointerDown; OnPointerDrag every following frame while the pointer stays down, wherever it
// is and whether or not it moved; OnPointerUp once when it lifts, wherever it is. A destroyed
// object gets nothing more, and neither does one hidden while held: the pointer lets go of it, so
// showing it again before the pointer lifts brings back neither drags nor the release.
#include <map>
#include <vector>

#include "engine/core/component.h"
#include "engine/input/touch.h"

namespace eng {

class Engine;
class PointerRaycaster;

class PointerRouter {
 public:
  explicit PointerRouter(Engine& engine) : engine_(engine) {}

  void AddRaycaster(PointerRaycaster* raycaster);
  void RemoveRaycaster(PointerRaycaster* raycaster);

  // The object a press at SCREEN would go to, or nullptr.
  GameObject* HitTest(Vec2 screen);
  // Hands wheel STEPS to the nearest WheelReceiver at or above the object under SCREEN; whether
  // one took them.
  bool SendWheel(Vec2 screen, float steps);
  // Delivers this frame's messages for one pointer: PRESSED when it went down this frame,
  // RELEASED when it went up (both when it did both).
  void Route(const Touch& touch, bool pressed, bool released);
  // The object the pointer is holding, or nullptr.
  GameObject* Holding(int pointerId) const;

 private:
  PointerEvent MakeEvent(const Touch& touch) const;
  GameObject* HitWorld(Vec2 screen);

  Engine& engine_;
  std::vector<PointerRaycaster*> raycasters_;
  std::map<int, Ref<GameObject>> held_;
};

}  // namespace eng
