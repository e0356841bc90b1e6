#pragma once
// A free drag for an object on a screen-space interface (a part of a goal icon in the in-game
// bar): the object follows the finger on the screen, at the offset it was picked up with, whatever
// the game camera shows, and stays where it is dropped, wholly inside the screen. It is a Drag in
// every other way (IsActive, IsDrag, the press enlargement and its tap sound, the enabled flag);
// off an interface it drags as a Drag does.
#include "engine/core/math.h"
#include "game/levels/framework/drag.h"

namespace eng {
class Canvas;
}

namespace game {

class ScreenDrag : public Drag {
  ENG_COMPONENT(ScreenDrag)
 public:
  void OnPointerDown(const eng::PointerEvent& e) override;
  void OnPointerDrag(const eng::PointerEvent& e) override;

 private:
  // The screen-space canvas the object is drawn by; nullptr off an interface.
  const eng::Canvas* InterfaceCanvas() const;
  eng::Vec2 grab_{};  // the object's pivot minus the finger, in canvas units, at the press
};

}  // namespace game
