/*
 * Lets one object outlive scene loads: the first copy to awake takes the instance slot, and a
 * later one is destroyed and returns before registering.
 */
#include "game/core/dont_destroy_controller.h"

#include "engine/core/engine.h"
#include "engine/scene/component_registry.h"

namespace game {

ENG_REGISTER_COMPONENT(DontDestroyController);

void DontDestroyController::Awake() {
  GetEngine().DontDestroyOnLoad(&Object());
  if (Instance() && Instance() != this) {
    GetEngine().Destroy(&Object());
    return;
  }
  InstanceSlot<DontDestroyController>::Register(this);
}

void DontDestroyController::OnDestroy() {
  InstanceSlot<DontDestroyController>::Unregister(this);
}

}  // namespace game
