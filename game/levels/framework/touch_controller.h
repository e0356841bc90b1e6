#pragma once
// The interface's pointer receiver over the stage: it takes the interface pointer events (press,
// release, click, drags) so they stop there, and does nothing with them. IsReady tells whether a
// level is in play.
#include "engine/ui/ui_interactive.h"

namespace game {

class TouchController : public eng::UIInteractive {
  ENG_COMPONENT(TouchController)
 public:
  static TouchController* Instance() { return instance_; }

  void Awake() override;
  void OnDestroy() override;

  // A level is loaded and the stage flow has not ended it.
  bool IsReady() const;

 private:
  static inline TouchController* instance_ = nullptr;
};

}  // namespace game
