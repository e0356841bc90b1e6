/*
 * Lets the player drag the 7, enlarged while held and left where it is dropped. Each handler first
 * checks Enabled, so switching the component off freezes the digit even in the middle of a hold:
 * later drags do not move it and the release does not shrink it.
 */
#include "game/levels/main/level_07_number_7.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/fields.h"
#include "engine/tween/tweens.h"
#include "game/levels/framework/press_feedback.h"
#include "game/levels/framework/sounds.h"

namespace game {

ENG_REGISTER_COMPONENT(Number_7);

void Number_7::Reflect(eng::Fields& f) { f("isDrag", isDrag); }

void Number_7::OnPointerDown(const eng::PointerEvent&) {
  if (!Enabled()) return;
  PlayTapSfx();
  GetEngine().GetTweens().Scale(&Object(), {kHeldScale, kHeldScale, 1}, kScaleTime);
  isDrag = true;
}

void Number_7::OnPointerDrag(const eng::PointerEvent& e) {
  if (!Enabled()) return;
  // The current z is passed back in, so dragging does not change the digit's depth.
  GetTransform().SetPosition(press_feedback::Lifted(e, kLift, GetTransform().Position().z));
}

void Number_7::OnPointerUp(const eng::PointerEvent&) {
  if (!Enabled()) return;
  isDrag = false;
  GetEngine().GetTweens().Scale(&Object(), {1, 1, 1}, kScaleTime);
}

}  // namespace game
