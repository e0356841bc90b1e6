#pragma once
// Marks the root of the persistent services as surviving scene loads; a second copy (the start-up
// scene entered again) removes itself.
#include "engine/core/component.h"
#include "game/core/instance_slot.h"

namespace game {

class DontDestroyController : public eng::Component {
  ENG_COMPONENT(DontDestroyController)
 public:
  static DontDestroyController* Instance() { return InstanceSlot<DontDestroyController>::Get(); }
  void Awake() override;
  void OnDestroy() override;
};

}  // namespace game
