// The touch-hold components read every current finger: an object is held while a finger rests on
// it or within 0.5 of its collider on the side towards the world origin, anywhere on the stage, the
// origin itself included; several fingers hold several objects at once.
#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "game/levels/framework/touch_hold.h"
#include "tests/game/support/game_test.h"
#include "tests/game/support/level_play.h"

namespace {

using eng::Vec2;
using testing_support::LevelPlay;

class TouchHoldTest : public testing_support::GameTest {
 protected:
  game::Fire* FireAt(const char* name, Vec2 at) {
    return s.Box(name, {at, 0})->AddComponent<game::Fire>();
  }
  void Press(int finger, Vec2 at) {
    s.engine->GetInput().InjectPointerDown(finger, s.camera->WorldToScreen(at));
    s.engine.Step(2);
  }
  void Lift(int finger, Vec2 at) {
    s.engine->GetInput().InjectPointerUp(finger, s.camera->WorldToScreen(at));
    s.engine.Step(2);
  }

  LevelPlay s;
};

// A flame standing on the world origin is held by a finger right on the origin.
TEST_F(TouchHoldTest, AFingerOnTheWorldOriginHoldsWhatIsThere) {
  game::Fire* fire = FireAt("Fire", {0, 0});
  Press(0, {0, 0});
  EXPECT_TRUE(fire->IsHold());
  Lift(0, {0, 0});
  EXPECT_FALSE(fire->IsHold());
}

// Its box reaches from 1.5 to 2.5: a finger on it holds it, and so does one up to 0.5 beyond its
// far side (the ray back towards the origin meets the box within reach), not farther.
TEST_F(TouchHoldTest, AFingerHoldsOnTheColliderAndWithinHalfAUnitBeyondIt) {
  game::Fire* fire = FireAt("Fire", {2, 0});
  struct Case {
    Vec2 at;
    bool held;
  };
  for (const Case& c : {Case{{2.4f, 0.3f}, true}, Case{{2.95f, 0}, true}, Case{{3.1f, 0}, false}, Case{{0.9f, 0}, false}}) {
    SCOPED_TRACE(c.at.x);
    Press(0, c.at);
    EXPECT_EQ(fire->IsHold(), c.held);
    Lift(0, c.at);
  }
}

TEST_F(TouchHoldTest, TwoFingersHoldTwoObjectsAtOnceAndAFingerElsewhereHoldsNothing) {
  game::Fire* left = FireAt("Left", {-2, 1});
  game::Fire* right = FireAt("Right", {2, 1});
  Press(0, {2, 1});
  Press(1, {-2, 1});
  EXPECT_TRUE(left->IsHold());
  EXPECT_TRUE(right->IsHold());
  Lift(0, {2, 1});
  EXPECT_TRUE(left->IsHold());
  EXPECT_FALSE(right->IsHold()) << "its finger lifted";
  Press(0, {0, -3});
  EXPECT_TRUE(left->IsHold());
  EXPECT_FALSE(right->IsHold());
}

}  // namespace
