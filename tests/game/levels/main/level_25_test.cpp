// Level 25 played through injected motion and pointer input on its real template: the phone read
// as shaken (longer than 2 g) rocks the vending machine, the bottle drops into the tray, and a tap
// on it passes the level. The machine rocks once, whatever shakes follow; a gentle tilt, or a
// reading of exactly 2 g, does nothing; the desktop's right button is a shake.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/input/input.h"
#include "engine/platform/haptics.h"
#include "game/levels/main/level_25.h"
#include "tests/game/support/game_test.h"
#include "tests/game/support/level_play.h"

namespace {

using eng::Vec2;
using eng::Vec3;
using game::GameManager_Lv25;
using testing_support::LevelPlay;
using testing_support::Visited;

// Rocking and dropping: the machine's two scenes, with a little to spare.
constexpr double kDropTime = 1.0 + 0.8 + 0.2;
constexpr Vec3 kAtRest{0, -1, 0};

class Level25Test : public testing_support::GameTest {
 protected:
  void SetUp() override {
    script = s.Script<GameManager_Lv25>();
    ASSERT_NE(script, nullptr);
    bottle = s.Find("ChaiCoca");
  }
  // The phone reads G for a while, then rests again.
  void Reads(Vec3 g, double seconds = 0.3) {
    s.engine->GetInput().SetAcceleration(g);
    s.RunFor(seconds);
    s.engine->GetInput().SetAcceleration(kAtRest);
    s.engine.Step();
  }
  int Rocks() const { return static_cast<int>(std::count(s.haptics.begin(), s.haptics.end(), eng::HapticEffect::NotificationFailure)); }
  std::string MachinePlays() const { return script->AnimCoca->CurrentAnimationName(); }

  LevelPlay s{Visited{25}};
  GameManager_Lv25* script = nullptr;
  eng::GameObject* bottle = nullptr;
};

TEST_F(Level25Test, AShakeDropsTheBottleIntoTheTrayAndATapOnItWins) {
  EXPECT_FALSE(bottle->ActiveSelf()) << "stuck behind the glass at first";
  Reads({0.4f, -1.2f, 2.6f});
  ASSERT_TRUE(script->isCompleted);
  EXPECT_EQ(Rocks(), 1);
  EXPECT_EQ(MachinePlays(), "After1");
  EXPECT_FALSE(bottle->ActiveSelf()) << "still rocking";
  s.RunFor(kDropTime);
  EXPECT_EQ(MachinePlays(), "After2");
  ASSERT_TRUE(bottle->ActiveSelf());
  EXPECT_TRUE(script->ChaiCoca_tap->Enabled());

  const Vec2 at = s.At("ChaiCoca");
  s.Tap(at + Vec2{0.8f, 0.3f});
  EXPECT_TRUE(script->m_isWin);
  EXPECT_TRUE(s.Passed());
  EXPECT_TRUE(s.FoundObjectIs(bottle));
  s.RunFor(0.3);
  s.Tap(at);
  s.RunFor(1);
  EXPECT_EQ(s.sfx.Count("found"), 1) << "nothing passes it twice";
}

using Level25Readings = testing_support::GameTest;

// Longer than 2 g is a shake; 2 g itself, or a tilt, is not.
TEST_F(Level25Readings, OnlyAReadingLongerThanTwoGIsAShake) {
  struct Case {
    const char* what;
    Vec3 g;
    bool shakes;
  };
  const Case cases[] = {{"at rest", kAtRest, false},
                        {"tilted to the right", {0.8f, -0.6f, 0}, false},
                        {"upside down", {0, 1, 0}, false},
                        {"exactly 2 g", {0, 0, 2}, false},
                        {"just over 2 g", {0, -0.6f, 2}, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    LevelPlay p{Visited{25}};
    auto* lv = p.Script<GameManager_Lv25>();
    p.engine->GetInput().SetAcceleration(c.g);
    p.RunFor(0.5);
    EXPECT_EQ(lv->isCompleted, c.shakes);
    EXPECT_EQ(lv->AnimCoca->CurrentAnimationName(), c.shakes ? "After1" : "Idle");
  }
}

TEST_F(Level25Test, TheMachineRocksOnceHoweverOftenItIsShaken) {
  Reads({0, 0, 3.2f}, 0.1);
  s.RunFor(0.3);
  Reads({0, 0, -3.2f}, 0.1);
  EXPECT_EQ(MachinePlays(), "After1") << "the second shake does not start it again";
  s.RunFor(kDropTime);
  Reads({0, 0, 3.2f});
  s.RunFor(0.5);
  EXPECT_EQ(Rocks(), 1);
  EXPECT_EQ(MachinePlays(), "After2");
  EXPECT_TRUE(bottle->ActiveSelf());
}

TEST_F(Level25Test, TheBottleCannotBeTappedBeforeItDrops) {
  s.Tap(s.At("ChaiCoca"));
  Reads({0, 0, 3.2f}, 0.1);
  s.Tap(s.At("ChaiCoca"));
  s.RunFor(kDropTime);
  EXPECT_FALSE(script->ChaiCoca_tap->IsTap()) << "no tap was taken while it hung stuck or fell";
  EXPECT_FALSE(s.Passed());
}

// On the desktop, holding the right mouse button shakes the phone.
TEST_F(Level25Test, TheRightMouseButtonShakesIt) {
  const Vec2 mouse = s.camera->WorldToScreen({1, 0});
  s.engine->GetInput().InjectSecondaryDown(mouse);
  s.RunFor(0.2);
  s.engine->GetInput().InjectSecondaryUp(mouse);
  s.engine.Step();
  EXPECT_TRUE(script->isCompleted);
}

}  // namespace
