// Level 28 played through injected touches on its real template: two fingers resting on the two
// flames at once for 1.5 s without a break make the window swing shut and the candle appear, and a
// tap on it passes the level. Lifting a finger starts the count again; each flame vibrates once as
// its hold begins; the desktop's Shift-pinned finger and the mouse hold both; a tap on the window
// blows the flames out and nothing can be touched any more.
#include <gtest/gtest.h>

#include <SDL_scancode.h>

#include <algorithm>

#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/platform/haptics.h"
#include "game/levels/main/level_28.h"
#include "tests/game/support/game_test.h"
#include "tests/game/support/level_play.h"

namespace {

using eng::Vec2;
using game::GameManager_Lv28;
using testing_support::LevelPlay;
using testing_support::Visited;

constexpr double kWindowCloses = 1.0 + 0.1;  // the window's closing scene

class Level28Test : public testing_support::GameTest {
 protected:
  void SetUp() override {
    script = s.Script<GameManager_Lv28>();
    ASSERT_NE(script, nullptr);
    candle = s.Find("CayNen");
    flame1 = s.At("Fire_1");
    flame2 = s.At("Fire_2");
  }
  eng::Input& Input() { return s.engine->GetInput(); }
  Vec2 Screen(Vec2 world) const { return s.camera->WorldToScreen(world); }
  // Finger FINGER goes down at AT (a frame).
  void Press(int finger, Vec2 at) {
    Input().InjectPointerDown(finger, Screen(at));
    s.engine.Step();
  }
  void Lift(int finger, Vec2 at) {
    Input().InjectPointerUp(finger, Screen(at));
    s.engine.Step();
  }
  // Both flames held for SECONDS, then both fingers lifted.
  void HoldBoth(double seconds) {
    Press(0, flame1);
    Press(1, flame2);
    s.RunFor(seconds);
    Lift(0, flame1);
    Lift(1, flame2);
  }
  int Vibrations() const {
    return static_cast<int>(std::count(s.haptics.begin(), s.haptics.end(), eng::HapticEffect::ImpactMedium));
  }
  bool Touchable(const char* name) const { return s.Find(name)->GetComponent<eng::Collider>()->Enabled(); }

  LevelPlay s{Visited{28}};
  GameManager_Lv28* script = nullptr;
  eng::GameObject* candle = nullptr;
  Vec2 flame1, flame2;
};

TEST_F(Level28Test, BothFlamesShelteredForASecondAndAHalfBringTheCandleAndATapOnItWins) {
  HoldBoth(GameManager_Lv28::kHoldTime + 0.1);
  ASSERT_TRUE(script->isCompleted);
  EXPECT_EQ(script->AnimWindow->CurrentAnimationName(), "After");
  EXPECT_FALSE(Touchable("Fire_1"));
  EXPECT_FALSE(Touchable("Fire_2"));
  EXPECT_FALSE(Touchable("Window"));
  s.RunFor(kWindowCloses);
  ASSERT_TRUE(candle->ActiveSelf());
  EXPECT_TRUE(script->CayNen_tap->Enabled());

  const Vec2 at = s.At("CayNen");
  s.Tap(at + Vec2{1.0f, -0.5f});
  EXPECT_TRUE(script->m_isWin);
  EXPECT_TRUE(s.Passed());
  EXPECT_TRUE(s.FoundObjectIs(candle));
  s.RunFor(0.3);
  s.Tap(at);
  s.RunFor(1);
  EXPECT_EQ(s.sfx.Count("found"), 1) << "nothing passes it twice";
}

// A little short of 1.5 s is a near miss; so is one flame held however long.
TEST_F(Level28Test, ALittleShortOrOneFlameAloneIsNotEnough) {
  HoldBoth(GameManager_Lv28::kHoldTime - 0.1);
  EXPECT_FALSE(script->isCompleted);
  Press(0, flame1);
  s.RunFor(3);
  Lift(0, flame1);
  EXPECT_FALSE(script->isCompleted);
  s.RunFor(kWindowCloses);
  EXPECT_FALSE(candle->ActiveSelf());
}

TEST_F(Level28Test, LiftingOneFingerStartsTheCountAgain) {
  Press(0, flame1);
  Press(1, flame2);
  s.RunFor(1.0);
  EXPECT_GT(script->m_time, 0.9f);
  Lift(1, flame2);
  EXPECT_EQ(script->m_time, 0) << "the lift clears the hold at once";
  Press(1, flame2);
  s.RunFor(1.0);
  EXPECT_FALSE(script->isCompleted) << "the second second counts from the finger put back";
  s.RunFor(0.6);
  EXPECT_TRUE(script->isCompleted);
}

TEST_F(Level28Test, EachFlameVibratesOnceAsItsHoldBegins) {
  Press(0, flame1);
  EXPECT_EQ(Vibrations(), 1);
  Press(1, flame2);
  s.RunFor(0.5);
  EXPECT_EQ(Vibrations(), 2) << "one each, not one a frame";
  Input().InjectPointerMove(0, Screen(flame1 + Vec2{0.2f, 0.1f}));
  s.RunFor(0.2);
  EXPECT_EQ(Vibrations(), 2) << "a finger moving on its flame is the same hold";
  Lift(0, flame1);
  Press(0, flame1);
  EXPECT_EQ(Vibrations(), 3) << "a new hold vibrates again";
}

// On the desktop: Shift held and a click pin a finger on one flame; the mouse holds the other.
TEST_F(Level28Test, TheShiftPinnedFingerAndTheMouseHoldBothFlames) {
  Input().InjectKeyDown(SDL_SCANCODE_LSHIFT);
  s.engine.Step();
  Press(0, flame1);  // pins a finger there
  Lift(0, flame1);
  Press(0, flame2);
  s.RunFor(GameManager_Lv28::kHoldTime + 0.1);
  EXPECT_TRUE(script->isCompleted);
  Lift(0, flame2);
  Input().InjectKeyUp(SDL_SCANCODE_LSHIFT);
  s.engine.Step();
}

TEST_F(Level28Test, TappingTheWindowBlowsTheFlamesOutForGood) {
  s.Tap(s.At("Window"));
  EXPECT_EQ(script->AnimWindow->CurrentAnimationName(), "Before2");
  EXPECT_FALSE(Touchable("Fire_1"));
  EXPECT_FALSE(Touchable("Fire_2"));
  EXPECT_FALSE(Touchable("Window"));
  HoldBoth(3);
  EXPECT_FALSE(script->isCompleted) << "the flames can no longer be held";
  s.Tap(s.At("Window"));
  s.RunFor(2);
  EXPECT_EQ(script->AnimWindow->CurrentAnimationName(), "Before2");
  EXPECT_FALSE(candle->ActiveSelf());
  EXPECT_FALSE(s.Passed());
}

}  // namespace
