// Level 12 played through injected pointer events on its real template: the mooncake mould, held
// by its handle with its head over the moon, turns the moon into a mooncake; a tap on it passes the
// level. Once it is found, the star and the flower fly home once and can no longer be taken.
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/tween/tweens.h"
#include "game/levels/main/level_12.h"
#include "tests/game/support/game_test.h"
#include "tests/game/support/level_play.h"

namespace {

using eng::Vec2;
using game::GameManager_Lv12;
using testing_support::kLift;
using testing_support::LevelPlay;
using testing_support::Visited;

class Level12Test : public testing_support::GameTest {
 protected:
  void SetUp() override {
    script = s.Script<GameManager_Lv12>();
    ASSERT_NE(script, nullptr);
    moon = s.At("Moon");
    handle = s.At("Hint/OnHandle");
  }
  // Takes the mould by its handle and carries it until its head is at HEAD, still held.
  void CarryTheMouldTo(Vec2 head) { s.Hold(handle, head - Vec2{0, kLift}); }
  void BakeAndFind() {
    CarryTheMouldTo(moon);
    s.Up(moon - Vec2{0, kLift});
    s.RunFor(0.5);
    s.Tap(s.At("Cake"));
  }

  LevelPlay s{Visited{12}};
  GameManager_Lv12* script = nullptr;
  Vec2 moon, handle;
};

TEST_F(Level12Test, TheMouldPressedOnTheMoonMakesAMooncakeAndTappingItPasses) {
  CarryTheMouldTo(moon);
  ASSERT_TRUE(script->m_isCompleted);
  EXPECT_FALSE(script->Moon->ActiveSelf());
  EXPECT_FALSE(script->Pattern->ActiveSelf());
  EXPECT_TRUE(script->Cake->ActiveSelf());
  s.Up(moon - Vec2{0, kLift});
  EXPECT_FALSE(s.Passed());
  s.RunFor(0.5);
  s.Tap(s.At("Cake"));
  EXPECT_TRUE(script->m_isWin);
  EXPECT_TRUE(s.Passed());
  EXPECT_TRUE(s.FoundObjectIs(script->Cake.Get()));
  s.RunFor(0.3);
  s.Tap(moon);
  EXPECT_EQ(s.sfx.Count("found"), 1) << "a second tap passes nothing";
}

// The mould's head must come within 1.5 of the moon's middle.
TEST_F(Level12Test, TheMouldHeldJustOutsideTheMoonDoesNothingAndJustInsideItPresses) {
  const Vec2 outside = moon + Vec2{1.6f, 0};
  const Vec2 belowRight = handle + Vec2{4.5f, 0};  // a way round that keeps clear of the moon
  s.Hold(handle, belowRight);
  s.MoveTo(belowRight, outside - Vec2{0, kLift});
  EXPECT_FALSE(script->m_isCompleted);
  s.MoveTo(outside - Vec2{0, kLift}, moon + Vec2{1.4f, -kLift}, 2);
  EXPECT_TRUE(script->m_isCompleted);
}

TEST_F(Level12Test, TheStarOnTheMoonIsNoMould) {
  const Vec2 star = s.At("Star");
  s.Hold(star, moon - Vec2{0, kLift});
  EXPECT_FALSE(script->m_isCompleted);
  EXPECT_TRUE(script->Moon->ActiveSelf());
  s.Tap(moon);
  EXPECT_FALSE(s.Passed());
}

// Once the mooncake is found, the star and the flower go home once and stay there: a Smile that
// is sent home switches itself back on when it lands, so they must be kept off some other way.
TEST_F(Level12Test, AfterTheFindTheStarAndTheFlowerGoHomeOnceAndCannotBeTaken) {
  const Vec2 star = s.At("Star");
  eng::Input& input = s.engine->GetInput();
  input.InjectPointerDown(1, s.camera->WorldToScreen(star));  // a second finger holds the star
  s.engine.Step();
  for (int i = 1; i <= 4; ++i) {
    input.InjectPointerMove(1, s.camera->WorldToScreen(star + Vec2{0, 0.5f * i}));
    s.engine.Step();
  }
  BakeAndFind();
  ASSERT_TRUE(script->m_isWin);
  s.RunFor(0.5);
  EXPECT_NEAR(Vec2::Distance(s.At("Star"), star), 0, 1e-3) << "home";
  const int settled = s.engine->GetTweens().ActiveCount();
  s.RunFor(0.2);
  EXPECT_LE(s.engine->GetTweens().ActiveCount(), settled) << "not sent home again every frame";
  input.InjectPointerUp(1, s.camera->WorldToScreen(star + Vec2{0, 2}));
  s.engine.Step();
  for (const char* piece : {"Star", "Flower"}) {
    SCOPED_TRACE(piece);
    const Vec2 at = s.At(piece);
    s.Hold(at, at + Vec2{1, 1});
    s.Up(at + Vec2{1, 1});
    s.RunFor(0.4);
    EXPECT_NEAR(Vec2::Distance(s.At(piece), at), 0, 1e-3) << "it cannot be taken";
  }
}

TEST_F(Level12Test, WithoutTheMoonOrTheMouldTheLevelSaysSoAndWaits) {
  script->Pattern.Reset();
  {
    eng::log::Capture log;
    s.RunFor(0.05);
    EXPECT_TRUE(log.Contains("Pattern not found"));
  }
  script->Moon.Reset();
  eng::log::Capture log;
  s.RunFor(0.05);
  EXPECT_TRUE(log.Contains("Moon not found"));
}

}  // namespace
