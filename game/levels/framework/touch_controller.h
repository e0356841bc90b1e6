#pragma once
// The interface's pointer receiver over the stage: it takes the interface pointer events (press,
// release, click, drags) so they stop there, and does nothing with them. IsReady tells whether a
// level is in play.
#include "engine/ui/ui_interactive.h"
#include "game/core/instance_slot.h"

namespace game {

class TouchController : public eng::UIInteractive {
  ENG_COMPONENT(TouchController)
 public:
  static TouchController* Instance() { return InstanceSlot<TouchController>::Get(); }

  void Awake() override;
  void OnDestroy() override;

  // A level is loaded and the stage flow has not ended it.
  bool IsReady() const;
};

}  // namespace game
