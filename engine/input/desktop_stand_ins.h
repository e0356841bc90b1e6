#pragma once
// The desktop's stand-ins for phone gestures that need more than a mouse (see input.h).
#include <optional>

#include "engine/core/math.h"

namespace eng {

struct TiltKeys {
  bool left = false, right = false, up = false;
};

// What the accelerometer reads while a stand-in is held: a shake while SHAKING (the secondary
// button), else a tilt by the arrow keys. Nothing when neither is held. FRAME alternates the
// shake's direction.
std::optional<Vec3> StandInAcceleration(bool shaking, TiltKeys tilt, long long frame);

// Two fingers centred on the mouse that spread apart (wheel up) or close in (wheel down) over a
// few frames, then lift.
class PinchStandIn {
 public:
  static constexpr int kFrames = 6;             // frames of movement after the fingers land
  static constexpr float kNear = 120, kFar = 480;  // finger separation in pixels

  void Start(Vec2 centre, bool spread, int firstId, int secondId);
  void Stop() { step_ = -1; }
  bool Active() const { return step_ >= 0; }
  // Moves the fingers one frame on; true when they have arrived and lift this frame.
  bool Advance();
  int FingerId(int i) const { return ids_[i]; }
  Vec2 FingerPosition(int i) const;

 private:
  Vec2 centre_{};
  bool spread_ = true;
  int ids_[2] = {0, 1};
  int step_ = -1;
};

}  // namespace eng
