// The desktop's stand-ins for phone gestures: shake, tilt, a pinned second finger and the pinch.
#include <gtest/gtest.h>

#include "tests/engine/input/pointer_test_scene.h"

namespace {

using eng::TouchPhase;
using eng::Vec2;
using eng::Vec3;
using pointer_test::Journal;
using pointer_test::PointerScene;

// While the right button is held, x and y stay at their resting values and z jumps back and forth.
// With y at -1, a length of at least 2.5 needs a z of about 2.29 or more in either direction.
TEST(DesktopStandIns, SecondaryButtonShakesWithoutTilting) {
  PointerScene s;
  eng::Input& in = s.input();
  in.InjectSecondaryDown({10, 10});
  s.engine.Step();
  EXPECT_TRUE(in.GetMouseButtonDown(1));

  float previousZ = 0;
  for (int frame = 0; frame < 4; ++frame) {
    // The step before the loop already produced frame 0, so stepping here on the first pass would
    // skip a reading.
    if (frame > 0) s.engine.Step();
    Vec3 a = in.Acceleration();
    EXPECT_GE(a.Length(), 2.5f);
    EXPECT_EQ(a.x, 0);
    EXPECT_EQ(a.y, -1);
    EXPECT_NE(a.z, 0);
    if (frame > 0) {
      // The product of two neighbouring z values is negative just when their signs differ.
      EXPECT_LT(a.z * previousZ, 0) << "the shake flips direction every frame";
    }
    previousZ = a.z;
  }

  in.InjectSecondaryUp({10, 10});
  s.engine.Step();
  EXPECT_EQ(in.Acceleration(), (Vec3{0, -1, 0}));
}

struct TiltCase {
  const char* name;
  std::vector<SDL_Scancode> keys;
  float x, y;
};

// GoogleTest finds this overload through the argument's namespace and prints the case name instead
// of the raw bytes of the struct.
void PrintTo(const TiltCase& c, std::ostream* os) { *os << c.name; }

class ArrowKeyTilt : public testing::TestWithParam<TiltCase> {};

TEST_P(ArrowKeyTilt, TiltsWhileHeld) {
  const TiltCase& c = GetParam();
  PointerScene s;
  eng::Input& in = s.input();
  // All keys go down before one step, so a combination is read as a whole and not as one tilt
  // after another.
  for (SDL_Scancode k : c.keys) in.InjectKeyDown(k);
  s.engine.Step();
  EXPECT_NEAR(in.Acceleration().x, c.x, 1e-6f);
  EXPECT_NEAR(in.Acceleration().y, c.y, 1e-6f);
  EXPECT_EQ(in.Acceleration().z, 0);
  for (SDL_Scancode k : c.keys) in.InjectKeyUp(k);
  s.engine.Step();
  EXPECT_EQ(in.Acceleration(), (Vec3{0, -1, 0}));
}

// A sideways lean gives 0.8 across and 0.6 down, which keeps the length at 1 (0.64 + 0.36). Up
// flips the sign of y and leaves x alone, so Up with Right gives 0.8, 0.6.
INSTANTIATE_TEST_SUITE_P(Keys, ArrowKeyTilt,
                         testing::Values(TiltCase{"Right", {SDL_SCANCODE_RIGHT}, 0.8f, -0.6f},
                                         TiltCase{"Left", {SDL_SCANCODE_LEFT}, -0.8f, -0.6f},
                                         TiltCase{"UpsideDown", {SDL_SCANCODE_UP}, 0, 1},
                                         TiltCase{"UpsideDownAndRight", {SDL_SCANCODE_UP, SDL_SCANCODE_RIGHT}, 0.8f, 0.6f}),
                         [](const testing::TestParamInfo<TiltCase>& param) { return std::string(param.param.name); });

TEST(DesktopStandIns, StandInsOverrideTheDeviceReadingOnlyWhileHeld) {
  PointerScene s;
  eng::Input& in = s.input();
  const Vec3 device{0.1f, -0.9f, 0.2f};
  in.SetAcceleration(device);
  s.engine.Step();
  EXPECT_EQ(in.Acceleration(), device);
  in.InjectKeyDown(SDL_SCANCODE_LEFT);
  s.engine.Step();
  // The tilt replaces the device value and is not added to it: a sum would give -0.7.
  EXPECT_NEAR(in.Acceleration().x, -0.8f, 1e-6f);
  in.InjectSecondaryDown({0, 0});
  s.engine.Step();
  // Left is still held here, so an x of 0 means the shake has displaced the tilt entirely.
  EXPECT_EQ(in.Acceleration().x, 0) << "the shake wins over a tilt";
  in.InjectSecondaryUp({0, 0});
  in.InjectKeyUp(SDL_SCANCODE_LEFT);
  s.engine.Step();
  EXPECT_EQ(in.Acceleration(), device);
}

TEST(DesktopStandIns, ShiftPinsASecondFingerSoTwoObjectsAreHeld) {
  PointerScene s;
  s.Box("Left", {-2, 0, 0});
  s.Box("Right", {2, 0, 0});
  eng::Input& in = s.input();
  Vec2 left = s.ScreenOf({-2, 0}), right = s.ScreenOf({2, 0});

  in.InjectKeyDown(SDL_SCANCODE_LSHIFT);
  in.InjectPointerDown(0, left);
  s.engine.Step();
  ASSERT_EQ(in.TouchCount(), 1);
  // Pointer 0 was injected, but with Shift down the press becomes finger 1, which leaves finger 0
  // free for the next press.
  EXPECT_EQ(in.GetTouch(0).fingerId, 1);
  EXPECT_TRUE(in.GetMouseButtonDown(0)) << "the button itself still went down";

  in.InjectPointerMove(0, left + Vec2{40, 0});  // the pinned finger stays put
  in.InjectPointerUp(0, left + Vec2{40, 0});
  s.engine.Step();
  ASSERT_EQ(in.TouchCount(), 1);
  EXPECT_EQ(in.GetTouch(0).position, left);
  EXPECT_EQ(in.GetTouch(0).phase, TouchPhase::Stationary);

  // Shift is still down, yet this press becomes finger 0 because a finger is already pinned. The
  // touch list then puts finger 0 ahead of the older finger 1.
  in.InjectPointerDown(0, right);
  s.engine.Step();
  ASSERT_EQ(in.TouchCount(), 2);
  EXPECT_EQ(in.GetTouch(0).fingerId, 0);
  EXPECT_EQ(in.PressedObject(0)->Name(), "Right");
  EXPECT_EQ(in.PressedObject(1)->Name(), "Left");

  in.InjectKeyUp(SDL_SCANCODE_LSHIFT);
  s.engine.Step();
  // The lifted finger stays in the list, at the same index, for the frame in which it ends.
  EXPECT_EQ(in.GetTouch(1).phase, TouchPhase::Ended);
  in.InjectPointerUp(0, right);
  s.engine.Step();

  // Each row is one frame, and within a row finger 0 is delivered before finger 1. A finger that
  // goes down or up gets no drag in that frame.
  EXPECT_EQ(s.journal, (Journal{"Left.Down#1",                   // pinned
                                "Left.Drag#1",                   // button released, finger stays
                                "Right.Down#0", "Left.Drag#1",   // both held
                                "Right.Drag#0", "Left.Up#1",     // Shift released
                                "Right.Up#0"}));
}

struct PinchCase {
  const char* name;
  float wheel;
  bool spreads;
};

void PrintTo(const PinchCase& c, std::ostream* os) { *os << c.name; }

class WheelPinch : public testing::TestWithParam<PinchCase> {};

TEST_P(WheelPinch, TwoFingersAroundTheMouseMoveThenLift) {
  const PinchCase& c = GetParam();
  PointerScene s;
  eng::Input& in = s.input();
  // Away from the screen's centre, so the midpoint check below can tell a pinch around the mouse
  // from one around the middle of the screen.
  const Vec2 mouse{400, 700};
  // The wheel call carries no position, so the pointer has to be placed first.
  in.InjectPointerMove(0, mouse);
  in.InjectWheel(c.wheel);
  in.InjectWheel(c.wheel);  // the rest of a flick does not start another
  s.engine.Step();

  std::vector<float> separations;
  bool lifted = false;
  // The limit of 20 frames ends the loop even if the fingers do not lift; the check on lifted then
  // fails the test.
  for (int frame = 0; frame < 20 && !lifted; ++frame) {
    if (frame > 0) s.engine.Step();
    ASSERT_EQ(in.TouchCount(), 2);
    const eng::Touch& a = in.GetTouch(0);
    const eng::Touch& b = in.GetTouch(1);
    EXPECT_EQ(a.phase, b.phase);
    if (frame == 0) {
      EXPECT_EQ(a.phase, TouchPhase::Began);
    } else {
      EXPECT_TRUE(a.phase == TouchPhase::Moved || a.phase == TouchPhase::Ended);
    }
    EXPECT_NEAR((a.position.x + b.position.x) * 0.5f, mouse.x, 1e-3f);
    EXPECT_EQ(a.position.y, mouse.y);
    EXPECT_EQ(b.position.y, mouse.y);
    // The lifting frame is recorded too, so the fingers must still be moving apart or together as
    // they end.
    separations.push_back(Vec2::Distance(a.position, b.position));
    lifted = a.phase == TouchPhase::Ended;
  }
  ASSERT_TRUE(lifted);
  // At least one frame each for beginning, moving and ending.
  ASSERT_GE(separations.size(), 3u);
  for (size_t i = 1; i < separations.size(); ++i) {
    if (c.spreads) {
      EXPECT_GT(separations[i], separations[i - 1]);
    } else {
      EXPECT_LT(separations[i], separations[i - 1]);
    }
  }
  // Ended touches are gone one step later. A second pinch started by the extra wheel event would
  // still show here.
  s.engine.Step();
  EXPECT_EQ(in.TouchCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(Directions, WheelPinch,
                         testing::Values(PinchCase{"WheelUpSpreads", 1, true}, PinchCase{"WheelDownCloses", -1, false}),
                         [](const testing::TestParamInfo<PinchCase>& param) { return std::string(param.param.name); });

}  // namespace
