/*
 * Carries an object above the finger from press to release. The base class takes the pointer
 * events, tests the enabled flag, and leaves the differences to the virtual hooks that the derived
 * drags override. Awake has to run before the first press, because a release restores the sorting
 * order saved there.
 */
#include "game/levels/framework/lifted_drags.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/fields.h"
#include "game/levels/framework/press_feedback.h"

namespace game {

ENG_REGISTER_COMPONENT(Drags);
ENG_REGISTER_COMPONENT(Face);
ENG_REGISTER_COMPONENT(Smile);

void LiftedDrag::Reflect(eng::Fields& f) { f("isDrag", isDrag); }

void LiftedDrag::Awake() { layer = press_feedback::SortingOrder(Object()); }

void LiftedDrag::OnPointerDown(const eng::PointerEvent&) {
  if (Enabled()) {
    press_feedback::Press(Object());
    isDrag = true;
    press_feedback::SetSortingOrder(Object(), HeldOrder());
    Pressed();
  }
  // Stays outside the enabled test, so Face can note a press on an object the level has switched
  // off.
  AnyPress();
}

void LiftedDrag::OnPointerDrag(const eng::PointerEvent& e) {
  if (Enabled()) GetTransform().SetPosition(press_feedback::Lifted(e, Lift(), GetTransform().Position().z));
}

void LiftedDrag::OnPointerUp(const eng::PointerEvent&) {
  if (Enabled()) Released();
}

void LiftedDrag::Released() {
  isDrag = false;
  press_feedback::Release(Object());
  press_feedback::SetSortingOrder(Object(), layer);
}

void Drags::Reflect(eng::Fields& f) {
  LiftedDrag::Reflect(f);
  f("isActive", isActive);
}

void Face::Reflect(eng::Fields& f) {
  LiftedDrag::Reflect(f);
  f("iscompleted", iscompleted);
  f("isActived", isActived);
  f("isTapped", isTapped);
}

void Face::AnyPress() {
  isActived = true;
  if (iscompleted) isTapped = true;
}

void Smile::Reflect(eng::Fields& f) {
  LiftedDrag::Reflect(f);
  f("iscompleted", iscompleted);
}

void Smile::Awake() {
  LiftedDrag::Awake();
  m_pos = GetTransform().Position().xy();
}

void Smile::Released() {
  // Switching off first makes presses and drags during the flight do nothing; the sorting order is
  // left raised until landing.
  SetEnabled(false);
  isDrag = false;
  press_feedback::Release(Object());
  if (!iscompleted) resetPosition();
}

void Smile::resetPosition() {
  eng::Ref<Smile> self(this);
  press_feedback::ReturnTo(Object(), m_pos, kReturnTime, [self] {
    // The component may be gone before the flight ends.
    if (!self) return;
    self->SetEnabled(true);
    press_feedback::SetSortingOrder(self->Object(), self->layer);
  });
}

}  // namespace game
