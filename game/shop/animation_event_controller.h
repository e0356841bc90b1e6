#pragma once
// Hands the integer of an animation event on to whoever listens (a character display that wants
// to know when a swing lands, say); without a listener the event is dropped. The skeletal
// animations a SkeletonAnimController on the same object plays report their events here.
#include <functional>

#include "engine/core/component.h"

namespace game {

class AnimationEventController : public eng::Component {
  ENG_COMPONENT(AnimationEventController)
 public:
  std::function<void(int)> EventCallback;

  void OnEventState(int state) {
    if (EventCallback) EventCallback(state);
  }
};

}  // namespace game
