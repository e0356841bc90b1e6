// Easing curves: fixed ends, the known midpoints, and the Back curves' overshoot.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/tween/ease.h"

namespace {

using eng::Ease;

TEST(Ease, EveryCurveStartsAtZeroAndEndsAtOne) {
  for (Ease e : {Ease::Linear, Ease::InQuad, Ease::OutQuad, Ease::InOutQuad, Ease::InCubic, Ease::OutCubic,
                 Ease::InOutCubic, Ease::InSine, Ease::OutSine, Ease::InOutSine, Ease::InBack, Ease::OutBack,
                 Ease::InOutBack}) {
    // The curves all go through the same two checks, so the enum value in the trace is what tells
    // which one failed.
    SCOPED_TRACE(static_cast<int>(e));
    EXPECT_NEAR(eng::ApplyEase(e, 0), 0, 1e-6);
    EXPECT_NEAR(eng::ApplyEase(e, 1), 1, 1e-6);
  }
}

TEST(Ease, CurvesPassTheirKnownPoints) {
  struct Case {
    Ease ease;
    float t, expected;
  };
  // Each expected value follows from its formula: OutQuad at 0.5 is 1 - 0.5² = 0.75, and InSine at
  // 0.5 is 1 - cos 45° = 0.2928932. InOutQuad is sampled at 0.25 and 0.75 because at 0.5 it gives
  // 0.5, just as Linear does.
  const Case cases[] = {
      {Ease::Linear, 0.3f, 0.3f},        {Ease::InQuad, 0.5f, 0.25f},       {Ease::OutQuad, 0.5f, 0.75f},
      {Ease::InOutQuad, 0.25f, 0.125f},  {Ease::InOutQuad, 0.75f, 0.875f},  {Ease::InCubic, 0.5f, 0.125f},
      {Ease::OutCubic, 0.5f, 0.875f},    {Ease::InOutCubic, 0.25f, 0.0625f}, {Ease::InSine, 0.5f, 0.2928932f},
      {Ease::OutSine, 0.5f, 0.7071068f}, {Ease::InOutSine, 0.5f, 0.5f},     {Ease::InBack, 0.5f, -0.0876975f},
      {Ease::OutBack, 0.5f, 1.0876975f}, {Ease::InOutBack, 0.5f, 0.5f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.ease));
    EXPECT_NEAR(eng::ApplyEase(c.ease, c.t), c.expected, 1e-5);
  }
}

TEST(Ease, BackCurvesOvershootByAboutTenPercent) {
  // Both start on the edge of the normal 0 to 1 range, so they move only if a curve leaves it.
  float lowest = 0, highest = 1;
  for (int i = 0; i <= 100; ++i) {
    lowest = std::min(lowest, eng::ApplyEase(Ease::InBack, i / 100.0f));
    highest = std::max(highest, eng::ApplyEase(Ease::OutBack, i / 100.0f));
  }
  // The samples lie 0.01 apart and may miss the exact extreme, which the 0.005 tolerance allows
  // for.
  EXPECT_NEAR(lowest, -0.1f, 0.005f);
  EXPECT_NEAR(highest, 1.1f, 0.005f);
}

}  // namespace
