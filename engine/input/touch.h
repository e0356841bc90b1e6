#pragma once
// A finger on the screen as the input state reports it for one frame.
#include "engine/core/math.h"

namespace eng {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int fingerId = -1;
  Vec2 position{};       // screen pixels, origin top-left
  Vec2 deltaPosition{};  // since the previous frame
  TouchPhase phase = TouchPhase::Stationary;
};

}  // namespace eng
