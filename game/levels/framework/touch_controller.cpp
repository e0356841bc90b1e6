/*
 * Publishes the component through its instance slot between Awake and OnDestroy, and works out
 * whether a level is in play afresh on each call, with a missing controller counting as no.
 */
#include "game/levels/framework/touch_controller.h"

#include "engine/scene/component_registry.h"
#include "game/core/level_controller.h"
#include "game/core/stage_controller.h"

namespace game {

ENG_REGISTER_COMPONENT(TouchController);

void TouchController::Awake() { InstanceSlot<TouchController>::Register(this); }

void TouchController::OnDestroy() {
  InstanceSlot<TouchController>::Unregister(this);
}

bool TouchController::IsReady() const {
  const LevelController* levels = LevelController::Instance();
  const StageController* stage = StageController::Instance();
  return levels && levels->Level && stage && !stage->IsOver;
}

}  // namespace game
