/*
 * Moves the diamond with the finger; isDrag turns true at the first drag event, not at the press,
 * and false at the release.
 */
#include "game/levels/main/level_22_diamon.h"

#include "engine/core/game_object.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/fields.h"
#include "game/levels/framework/press_feedback.h"

namespace game {

ENG_REGISTER_COMPONENT(Diamon);

void Diamon::Reflect(eng::Fields& f) { f("isDrag", isDrag); }

void Diamon::OnPointerDown(const eng::PointerEvent&) {
  press_feedback::SetSortingOrder(Object(), kHeldOrder);
  if (Enabled()) press_feedback::Press(Object(), false);
}

void Diamon::OnPointerDrag(const eng::PointerEvent& e) {
  if (!Enabled()) return;
  GetTransform().SetPosition(press_feedback::Lifted(e, kLift, 0));
  isDrag = true;
}

// Works on a switched-off component too: SetTheDiamond can disable it in mid-drag, and the press
// must still be ended.
void Diamon::OnPointerUp(const eng::PointerEvent&) {
  isDrag = false;
  press_feedback::Release(Object());
}

}  // namespace game
