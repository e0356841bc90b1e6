/*
 * Lifts an item above the finger while it is dragged and sends it back on release to the position
 * noted in Awake. The level can step in between through enableDrag and disableReset.
 */
#include "game/levels/framework/drag_item.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/fields.h"
#include "game/levels/framework/press_feedback.h"

namespace game {

ENG_REGISTER_COMPONENT(DragItem);

void DragItem::Reflect(eng::Fields& f) {
  f("disableReset", disableReset);
  f("enableDrag", enableDrag);
  f("isDrag", isDrag);
}

void DragItem::Awake() { m_pos = GetTransform().Position().xy(); }

void DragItem::OnPointerDown(const eng::PointerEvent&) {
  if (!Enabled()) return;
  enableDrag = true;
  isDrag = true;
  press_feedback::Press(Object());
}

void DragItem::OnPointerDrag(const eng::PointerEvent& e) {
  if (!Enabled() || !enableDrag) return;
  GetTransform().SetPosition(press_feedback::Lifted(e, kLift, GetTransform().Position().z));
}

void DragItem::OnPointerUp(const eng::PointerEvent&) {
  // Runs even when disabled, so an item switched off while held still loses its press feedback and
  // goes home.
  press_feedback::Release(Object());
  isDrag = false;
  if (!disableReset) resetPosition();
}

void DragItem::resetPosition() { press_feedback::ReturnTo(Object(), m_pos, kReturnTime); }

}  // namespace game
