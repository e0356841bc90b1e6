/*
 * Moves the truck along x by the offset taken at the press, and keeps isDrag true from the first
 * drag event until the release.
 */
#include "game/levels/main/level_23_drag_truck.h"

#include "engine/core/game_object.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/fields.h"
#include "game/levels/framework/press_feedback.h"

namespace game {

ENG_REGISTER_COMPONENT(DragTruck);

void DragTruck::Reflect(eng::Fields& f) { f("isDrag", isDrag); }

void DragTruck::OnPointerDown(const eng::PointerEvent& e) {
  if (!Enabled()) return;
  starPos = e.worldPosition;
  offset = GetTransform().Position() - e.worldPosition;
  press_feedback::Press(Object(), false);
}

void DragTruck::OnPointerDrag(const eng::PointerEvent& e) {
  // Sale switches this component off when the sign joins the truck, which ends the dragging even
  // with a finger still down.
  if (!Enabled()) return;
  eng::Vec3 at = GetTransform().Position();
  at.x = e.worldPosition.x + offset.x;
  GetTransform().SetPosition(at);
  isDrag = true;
}

void DragTruck::OnPointerUp(const eng::PointerEvent&) {
  isDrag = false;
  press_feedback::Release(Object());
}

}  // namespace game
