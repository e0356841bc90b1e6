/*
 * Stores the distance between object and pointer at the press and adds it to the pointer position
 * on each drag, so the object does not jump. IsPopUp selects the feedback and a stricter test for
 * moving.
 */
#include "game/levels/framework/drag.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/fields.h"
#include "game/levels/framework/press_feedback.h"
#include "game/levels/framework/sounds.h"

namespace game {

ENG_REGISTER_COMPONENT(Drag);
ENG_REGISTER_COMPONENT(DragPopUp);

void Drag::Reflect(eng::Fields& f) {
  f("isActive", isActive);
  f("isDrag", isDrag);
}

void Drag::OnPointerDown(const eng::PointerEvent& e) {
  if (!Enabled()) return;
  isActive = true;
  isDrag = true;
  startPos = e.worldPosition;
  offset = GetTransform().Position() - e.worldPosition;
  if (IsPopUp()) PlayTapSfx();
  else press_feedback::Press(Object());
}

void Drag::OnPointerDrag(const eng::PointerEvent& e) {
  // While isDrag is false a popup object ignores drags, such as one whose press came while it was
  // disabled.
  if (!Enabled() || (IsPopUp() && !isDrag)) return;
  GetTransform().SetPosition(e.worldPosition + offset);
}

void Drag::OnPointerUp(const eng::PointerEvent&) {
  if (!Enabled()) return;
  isDrag = false;
  if (!IsPopUp()) press_feedback::Release(Object());
}

}  // namespace game
