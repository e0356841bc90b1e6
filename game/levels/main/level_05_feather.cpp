/*
 * Handles the feather's press, drag and release, and flies it back to the spot saved in Awake.
 * Pressing turns the tip's collider on and letting go turns it off, so touches are felt only
 * during a hold.
 */
#include "game/levels/main/level_05_feather.h"

#include "engine/core/game_object.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/fields.h"
#include "game/levels/framework/press_feedback.h"

namespace game {

ENG_REGISTER_COMPONENT(Feather);

void Feather::Reflect(eng::Fields& f) { f("Point_Coll", Point_Coll)("isDrag", isDrag); }

void Feather::Awake() { m_pos = GetTransform().Position().xy(); }

void Feather::Start() { SetTipLive(false); }

void Feather::SetTipLive(bool live) {
  if (Point_Coll) Point_Coll->SetEnabled(live);
}

// isDrag stays false here; it turns true with the first drag event, not with the press.
void Feather::OnPointerDown(const eng::PointerEvent&) {
  if (!Enabled()) return;
  press_feedback::Press(Object());
  SetTipLive(true);
}

void Feather::OnPointerDrag(const eng::PointerEvent& e) {
  if (!Enabled()) return;
  GetTransform().SetPosition(press_feedback::Lifted(e, kLift, 0));
  isDrag = true;
}

// Unlike the other two handlers, this one does not test Enabled: a feather switched off while held
// must still shrink and go home.
void Feather::OnPointerUp(const eng::PointerEvent&) {
  SetEnabled(true);
  SetTipLive(false);
  press_feedback::Release(Object());
  resetPosition();
}

void Feather::resetPosition() {
  isDrag = false;
  press_feedback::ReturnTo(Object(), m_pos, kReturnTime);
}

}  // namespace game
