#pragma once
// A skeleton and the animation state that poses it: the posing half of anything that shows a
// skeleton, kept apart from drawing so a scene renderer and an interface element can share it.
#include <memory>

#include "engine/anim/animation_state.h"
#include "engine/anim/skeleton.h"

namespace eng {

class SkeletonPlayer {
 public:
  explicit SkeletonPlayer(std::shared_ptr<const SkeletonData> data) : skeleton(data), state(data) {}

  Skeleton skeleton;
  AnimationState state;

  // Moves the state's clocks by DELTA seconds (callbacks run here), then poses the skeleton.
  void Update(float delta) {
    state.Update(delta);
    Pose();
  }
  // Poses the skeleton from the state as it is now.
  void Pose() {
    state.Apply(skeleton);
    skeleton.UpdateWorldTransform();
  }
};

}  // namespace eng
