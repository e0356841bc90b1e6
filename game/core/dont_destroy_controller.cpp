#include "game/core/dont_destroy_controller.h"

#include "engine/core/engine.h"
#include "engine/scene/component_registry.h"

namespace game {

ENG_REGISTER_COMPONENT(DontDestroyController);

void DontDestroyController::Awake() {
  GetEngine().DontDestroyOnLoad(&Object());
  if (instance_ && instance_ != this) {
    GetEngine().Destroy(&Object());
    return;
  }
  instance_ = this;
}

void DontDestroyController::OnDestroy() {
  if (instance_ == this) instance_ = nullptr;
}

}  // namespace game
