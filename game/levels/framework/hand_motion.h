#pragma once
// One cycle of a hint hand's motions, played one after another: each motion is a straight tween
// (no easing) that starts when the previous one completes; a jump takes no time. When the hand
// is destroyed the motions still to come are dropped with it.
#include <functional>
#include <vector>

#include "engine/core/math.h"

namespace eng {
class GameObject;
}

namespace game {

class HandMotion {
 public:
  HandMotion& MoveTo(eng::Vec3 world, float seconds);
  HandMotion& JumpTo(eng::Vec3 world);
  // Moves the x coordinate by DX from wherever the previous motion left it.
  HandMotion& MoveXBy(float dx, float seconds);
  HandMotion& MoveXTo(float x, float seconds);
  // A press seen from the side: a turn about the x axis, drawn as the hand foreshortened.
  HandMotion& TiltTo(float degrees, float seconds);
  HandMotion& ScaleHeightTo(float height, float seconds);
  // Runs CALL with the hand once the motions before it are done.
  HandMotion& Then(std::function<void(eng::GameObject&)> call);

  // Starts the motions on HAND.
  void Play(eng::GameObject& hand) const;

 private:
  // Starts one motion; returns false when it was instant (nothing to wait for).
  using Motion = std::function<bool(eng::GameObject& hand, std::function<void()> next)>;
  std::vector<Motion> motions_;
};

}  // namespace game
