// Level 30 played through injected touches on its real template: a finger on the lamp and one on
// the socket at the same time for TimeLimit seconds without a break switch the lights on; the
// puppy pops up and out of his basket, and a tap on him passes the level. One alone, a break in
// the hold, or a little short of the time does not.
#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "game/levels/main/level_30.h"
#include "tests/game/support/game_test.h"
#include "tests/game/support/level_play.h"

namespace {

using eng::Vec2;
using game::GameManager_Lv30;
using testing_support::LevelPlay;
using testing_support::Visited;

constexpr double kPuppyComesOut = 1.0 + 0.1;  // his waking up

class Level30Test : public testing_support::GameTest {
 protected:
  void SetUp() override {
    script = s.Script<GameManager_Lv30>();
    ASSERT_NE(script, nullptr);
    dog = s.Find("Dog");
    lamp = s.At("Lamp");
    socket = s.At("Outlet");
  }
  Vec2 Screen(Vec2 world) const { return s.camera->WorldToScreen(world); }
  void Press(int finger, Vec2 at) {
    s.engine->GetInput().InjectPointerDown(finger, Screen(at));
    s.engine.Step();
  }
  void Lift(int finger, Vec2 at) {
    s.engine->GetInput().InjectPointerUp(finger, Screen(at));
    s.engine.Step();
  }
  void HoldBoth(double seconds) {
    Press(0, lamp);
    Press(1, socket);
    s.RunFor(seconds);
    Lift(0, lamp);
    Lift(1, socket);
  }
  bool InTheDark() const { return s.Find("Dark")->ActiveSelf() && s.Find("Bg")->ActiveSelf(); }

  LevelPlay s{Visited{30}};
  GameManager_Lv30* script = nullptr;
  eng::GameObject* dog = nullptr;
  Vec2 lamp, socket;
};

TEST_F(Level30Test, HoldingTheLampAndTheSocketTogetherSwitchesTheLightsOnAndTheTappedPuppyWins) {
  ASSERT_TRUE(InTheDark());
  HoldBoth(script->TimeLimit + 0.1);
  ASSERT_TRUE(script->m_isCompleted);
  EXPECT_FALSE(InTheDark());
  EXPECT_EQ(script->AnimDog->CurrentAnimationName(), "Before");
  EXPECT_FALSE(s.Find("Lamp")->GetComponent<eng::Collider>()->Enabled());
  EXPECT_FALSE(s.Find("Outlet")->GetComponent<eng::Collider>()->Enabled());
  EXPECT_FALSE(dog->ActiveSelf()) << "still waking up";
  s.RunFor(kPuppyComesOut);
  EXPECT_EQ(script->AnimDog->CurrentAnimationName(), "After");
  ASSERT_TRUE(dog->ActiveSelf());

  const Vec2 at = s.At("Dog");
  s.Tap(at + Vec2{0.6f, -0.6f});
  EXPECT_TRUE(script->m_isWin);
  EXPECT_EQ(dog->GetComponent<eng::SpriteRenderer>()->sortingOrder, GameManager_Lv30::kFoundOrder);
  EXPECT_TRUE(s.Passed());
  EXPECT_TRUE(s.FoundObjectIs(dog));
  s.RunFor(0.3);
  s.Tap(at);
  s.RunFor(1);
  EXPECT_EQ(s.sfx.Count("found"), 1) << "nothing passes it twice";
}

TEST_F(Level30Test, ALittleShortOfTheTimeOrOneAloneLeavesItDark) {
  HoldBoth(script->TimeLimit - 0.1);
  EXPECT_FALSE(script->m_isCompleted);
  Press(0, lamp);
  s.RunFor(3);
  Lift(0, lamp);
  Press(1, socket);
  s.RunFor(3);
  Lift(1, socket);
  EXPECT_FALSE(script->m_isCompleted);
  EXPECT_TRUE(InTheDark());
}

// Held one after the other, never both at once, the time does not add up.
TEST_F(Level30Test, TheTimeNeedsBothHeldWithoutABreak) {
  Press(0, lamp);
  Press(1, socket);
  s.RunFor(1.0);
  Lift(0, lamp);
  Press(0, lamp);
  s.RunFor(1.0);
  EXPECT_FALSE(script->m_isCompleted) << "the break started the count again";
  s.RunFor(0.6);
  EXPECT_TRUE(script->m_isCompleted);
}

TEST_F(Level30Test, ThePuppyCannotBeTappedInTheDark) {
  const Vec2 at = s.At("Dog");
  s.Tap(at);
  s.RunFor(0.3);
  EXPECT_FALSE(script->Dog_tap->IsTap());
  EXPECT_FALSE(s.Passed());
}

}  // namespace
