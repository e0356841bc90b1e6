/*
 * Computes easing curves from a few "in" curves: the "out" form is the same curve turned around,
 * and InOut joins both halves.
 */
#include "engine/tween/ease.h"

#include <cmath>

#include "engine/core/math.h"

namespace eng {

namespace {

// The usual Back overshoot: about 10% past the end.
constexpr float kBack = 1.70158f;
// InOut halves the overshoot, so a larger constant is needed to keep it near 10%.
constexpr float kBackInOut = kBack * 1.525f;

float InOut(float t, float (*in)(float)) {
  // The second half mirrors the first: Quad at t = 0.75 gives 1 - 0.25 / 2 = 0.875.
  return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}
float Quad(float t) { return t * t; }
float Cubic(float t) { return t * t * t; }
float Sine(float t) { return 1 - std::cos(t * kPi / 2); }
float Back(float t) { return t * t * ((kBack + 1) * t - kBack); }
float BackInOutHalf(float t) { return t * t * ((kBackInOut + 1) * t - kBackInOut); }

}  // namespace

float ApplyEase(Ease ease, float t) {
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::InQuad: return Quad(t);
    // Mirrored in time and value, so it starts fast: t = 0.25 gives 1 - 0.5625 = 0.4375.
    case Ease::OutQuad: return 1 - Quad(1 - t);
    case Ease::InOutQuad: return InOut(t, Quad);
    case Ease::InCubic: return Cubic(t);
    case Ease::OutCubic: return 1 - Cubic(1 - t);
    case Ease::InOutCubic: return InOut(t, Cubic);
    case Ease::InSine: return Sine(t);
    case Ease::OutSine: return 1 - Sine(1 - t);
    case Ease::InOutSine: return InOut(t, Sine);
    case Ease::InBack: return Back(t);
    case Ease::OutBack: return 1 - Back(1 - t);
    case Ease::InOutBack: return InOut(t, BackInOutHalf);
  }
  return t;
}

}  // namespace eng
