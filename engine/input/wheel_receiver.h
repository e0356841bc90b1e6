#pragma once
// A component that takes mouse-wheel steps turned over it (a scroll list). The wheel goes to the
// nearest receiver at or above the object under the mouse; where none takes it, the wheel stands
// in for a pinch (input.h).
namespace eng {

class WheelReceiver {
 public:
  virtual ~WheelReceiver() = default;
  // STEPS positive away from the user. False leaves the wheel to the next receiver up, or to
  // the pinch.
  virtual bool OnWheel(float steps) = 0;
};

}  // namespace eng
