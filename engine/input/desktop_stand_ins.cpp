/*
 * Makes accelerometer readings from key states and moves two pretend fingers through a pinch, one
 * step per Advance.
 */
#include "engine/input/desktop_stand_ins.h"

#include <cmath>

namespace eng {

namespace {
constexpr float kShakeDepth = 3;  // along z, so the reading is about 3.2 g long and no tilt
constexpr float kTiltSideways = 0.8f;
}  // namespace

// Shaking wins over tilting. Right alone gives (0.8, -0.6, 0), of length 1 g; left and right
// together cancel, giving no reading unless up is held.
std::optional<Vec3> StandInAcceleration(bool shaking, TiltKeys tilt, long long frame) {
  if (shaking) return Vec3{0, -1, frame % 2 == 0 ? kShakeDepth : -kShakeDepth};
  float x = (tilt.right ? kTiltSideways : 0) - (tilt.left ? kTiltSideways : 0);
  if (x == 0 && !tilt.up) return std::nullopt;
  float y = std::sqrt(1 - x * x);
  return Vec3{x, tilt.up ? y : -y, 0};
}

void PinchStandIn::Start(Vec2 centre, bool spread, int firstId, int secondId) {
  centre_ = centre;
  spread_ = spread;
  ids_[0] = firstId;
  ids_[1] = secondId;
  step_ = 0;
}

bool PinchStandIn::Advance() {
  if (step_ < 0) return false;
  ++step_;
  // True once kFrames steps are done, when the fingers have reached their final separation.
  return step_ >= kFrames;
}

Vec2 PinchStandIn::FingerPosition(int i) const {
  float t = static_cast<float>(step_ < 0 ? 0 : step_) / kFrames;
  float separation = spread_ ? math::Lerp(kNear, kFar, t) : math::Lerp(kFar, kNear, t);
  float side = i == 0 ? -0.5f : 0.5f;
  return centre_ + Vec2{side * separation, 0};
}

}  // namespace eng
