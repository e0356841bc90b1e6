/*
 * Moves an object with the pointer and sends it back to its starting point on release. Awake
 * records the start, the subclasses handle press and drag while enabled, and the shared release
 * handler shrinks the object and starts the flight.
 */
#include "game/levels/framework/returning_drags.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/fields.h"
#include "game/levels/framework/press_feedback.h"

namespace game {

ENG_REGISTER_COMPONENT(Drag2);
ENG_REGISTER_COMPONENT(Drag3);

void ReturningDrag::Reflect(eng::Fields& f) { f("isDrag", isDrag); }

void ReturningDrag::Awake() { m_pos = GetTransform().Position().xy(); }

void ReturningDrag::OnPointerUp(const eng::PointerEvent&) {
  SetEnabled(true);
  press_feedback::Release(Object());
  resetPosition();
}

void ReturningDrag::resetPosition() {
  // Cleared before the flight starts, so the object does not count as dragged on its way home.
  isDrag = false;
  press_feedback::ReturnTo(Object(), m_pos, kReturnTime);
}

void Drag2::OnPointerDown(const eng::PointerEvent& e) {
  if (!Enabled()) return;
  // Keeps the grabbed spot under the finger: an object at x 5 picked up at x 4 has offset 1, and
  // is at x 7 when the finger reaches 6.
  offset = GetTransform().Position() - e.worldPosition;
  press_feedback::Press(Object());
}

void Drag2::OnPointerDrag(const eng::PointerEvent& e) {
  if (!Enabled()) return;
  GetTransform().SetPosition(e.worldPosition + offset);
  // Set by movement rather than by the press, so a plain tap leaves it false.
  isDrag = true;
}

void Drag3::Reflect(eng::Fields& f) {
  ReturningDrag::Reflect(f);
  f("isInRange", isInRange);
}

void Drag3::OnPointerDown(const eng::PointerEvent&) {
  if (Enabled()) press_feedback::Press(Object());
}

void Drag3::OnPointerDrag(const eng::PointerEvent& e) {
  if (!Enabled()) return;
  GetTransform().SetPosition(press_feedback::Lifted(e, kLift, 0));
  isDrag = true;
}

}  // namespace game
