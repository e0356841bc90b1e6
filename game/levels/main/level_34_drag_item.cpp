/*
 * Stores the start position in Awake; Update then watches for a release near the reset point and
 * starts one timed flight back.
 */
#include "game/levels/main/level_34_drag_item.h"

#include "engine/scene/component_registry.h"
#include "engine/scene/fields.h"
#include "game/levels/framework/press_feedback.h"
#include "game/levels/framework/target_controller.h"

namespace game {

ENG_REGISTER_COMPONENT(DragItemLv34);

void DragItemLv34::Reflect(eng::Fields& f) {
  LiftedDrag::Reflect(f);
  f("PointToReset", PointToReset)("iscompleted", iscompleted)("isTapped", isTapped)("isActive", isActive);
}

void DragItemLv34::Awake() {
  LiftedDrag::Awake();
  originalPos = GetTransform().Position();
}

void DragItemLv34::Update() {
  if (!PointToReset || isMoving || isDrag) return;
  if (!TargetController::CheckDistance(&Object(), PointToReset.Get(), kResetDistance)) return;
  // Set before the flight starts, so the following frames do not start another; the callback
  // clears it. The start position must lie outside kResetDistance, or each landing would set off
  // the next flight.
  isMoving = true;
  eng::Ref<DragItemLv34> self(this);
  press_feedback::ReturnTo(Object(), originalPos.xy(), kReturnTime, [self] {
    if (self) self->isMoving = false;
  });
}

}  // namespace game
