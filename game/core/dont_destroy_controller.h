#pragma once
// Marks the root of the persistent services as surviving scene loads; a second copy (the start-up
// scene entered again) removes itself.
#include "engine/core/component.h"

namespace game {

class DontDestroyController : public eng::Component {
  ENG_COMPONENT(DontDestroyController)
 public:
  static DontDestroyController* Instance() { return instance_; }
  void Awake() override;
  void OnDestroy() override;

 private:
  static inline DontDestroyController* instance_ = nullptr;
};

}  // namespace game
