#pragma once
// Level 23's truck: it follows the finger sideways only, keeping its height and depth. Press and
// drag test the enabled flag; the release does not.
#include "engine/core/component.h"
#include "game/levels/framework/flag_property.h"

namespace game {

class DragTruck : public eng::Component {
  ENG_COMPONENT(DragTruck)
 public:
  bool isDrag = false;
  eng::Vec3 starPos{}, offset{};
  GAME_FLAG_PROPERTY(isDrag, IsDrag)

  void Reflect(eng::Fields& f) override;
  void OnPointerDown(const eng::PointerEvent& e) override;
  void OnPointerDrag(const eng::PointerEvent& e) override;
  void OnPointerUp(const eng::PointerEvent& e) override;
};

}  // namespace game
