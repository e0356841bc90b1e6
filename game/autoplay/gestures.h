#pragma once
// The steps of a solution as gestures the bot makes over several frames.
#include <memory>

#include "game/autoplay/fingers.h"
#include "game/autoplay/solution.h"

namespace game::autoplay {

class Gesture {
 public:
  virtual ~Gesture() = default;
  // Called before each frame until it returns true, when the gesture is complete. Objects are
  // looked up when the part of the gesture that needs them begins. Throws GestureError.
  virtual bool Tick(Fingers& fingers) = 0;
};

std::unique_ptr<Gesture> MakeGesture(const Step& step);

}  // namespace game::autoplay
