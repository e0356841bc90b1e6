// Level 11 played through injected pointer events on its real template: the gold stick, carried
// to the corner of a mask that has been touched, becomes its handle; then a tap on the mask passes
// the level. The stick fits only while held, only after the mask has been touched, and only once.
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/physics/colliders.h"
#include "engine/tween/tweens.h"
#include "game/levels/framework/drag_item.h"
#include "game/levels/main/level_11.h"
#include "tests/game/support/game_test.h"
#include "tests/game/support/level_play.h"

namespace {

using eng::Vec2;
using game::GameManager_Lv11;
using testing_support::kLift;
using testing_support::LevelPlay;
using testing_support::Visited;

class Level11Test : public testing_support::GameTest {
 protected:
  void SetUp() override {
    script = s.Script<GameManager_Lv11>();
    ASSERT_NE(script, nullptr);
    mask = s.Find("Mask");
    stick = s.Find("Stick");
    stickHome = StickAt();
  }
  Vec2 StickAt() const { return stick->GetTransform().Position().xy(); }
  Vec2 Corner() const { return script->Pos->GetTransform().Position().xy(); }
  // Where a finger holds the stick so that it hangs from AT.
  static Vec2 FingerFor(Vec2 at) { return at - Vec2{0, kLift}; }
  // Moves the mask a little, and waits for its press enlargement to settle.
  void TouchTheMask() {
    s.DragAndDrop(s.At("Mask"), s.At("Mask") + Vec2{0, -0.2f});
    s.RunFor(0.2);
  }
  // Takes the stick where it stands and carries it until it hangs from AT, still held.
  void CarryTheStickTo(Vec2 at) { s.Hold(stickHome + Vec2{0, -0.75f}, FingerFor(at)); }

  LevelPlay s{Visited{11}};
  GameManager_Lv11* script = nullptr;
  eng::GameObject* mask = nullptr;
  eng::GameObject* stick = nullptr;
  Vec2 stickHome;
};

TEST_F(Level11Test, TheStickCarriedToTheTouchedMaskBecomesItsHandleAndTheMaskPasses) {
  TouchTheMask();
  CarryTheStickTo(Corner());
  ASSERT_TRUE(script->m_drag->Iscompleted());
  EXPECT_EQ(stick->Parent(), mask) << "the handle moves with the mask";
  EXPECT_NEAR(Vec2::Distance(StickAt(), Corner()), 0, 1e-4);
  EXPECT_FALSE(script->mask_drag->Enabled());
  EXPECT_TRUE(script->mask_tap->Enabled());
  EXPECT_EQ(mask->GetComponent<eng::BoxCollider>()->size, GameManager_Lv11::kFinishedTapArea);
  EXPECT_FALSE(s.Find("Balloon")->GetComponent<game::DragItem>()->Enabled());
  s.Up(FingerFor(Corner()));
  s.RunFor(0.3);
  EXPECT_NEAR(Vec2::Distance(StickAt(), Corner()), 0, 1e-4) << "it stays when let go";

  EXPECT_FALSE(s.Passed());
  s.Tap(s.At("Mask") + Vec2{-1.5f, 1.5f});  // anywhere near the mask now
  EXPECT_TRUE(script->m_isWin);
  EXPECT_TRUE(s.Passed());
  EXPECT_TRUE(s.FoundObjectIs(mask));
  s.RunFor(0.3);
  s.Tap(mask->GetTransform().Position().xy());
  EXPECT_EQ(s.sfx.Count("found"), 1) << "a second tap passes nothing";
}

TEST_F(Level11Test, TheStickCarriedToAnUntouchedMaskFitsNothingAndFliesHome) {
  CarryTheStickTo(Corner());
  EXPECT_FALSE(script->m_drag->Iscompleted());
  s.Up(FingerFor(Corner()));
  s.RunFor(0.4);
  EXPECT_NEAR(Vec2::Distance(StickAt(), stickHome), 0, 1e-3);
  s.Tap(s.At("Mask"));
  EXPECT_FALSE(s.Passed()) << "the mask takes no tap before it has its handle";
}

// The stick must come within half a unit of the corner.
TEST_F(Level11Test, AStickHeldJustOutsideTheCornerDoesNotFitAndJustInsideItDoes) {
  TouchTheMask();
  CarryTheStickTo(Corner() + Vec2{0.6f, 0});
  EXPECT_FALSE(script->m_drag->Iscompleted());
  s.MoveTo(FingerFor(Corner() + Vec2{0.6f, 0}), FingerFor(Corner() + Vec2{0.45f, 0}), 2);
  EXPECT_TRUE(script->m_drag->Iscompleted());
}

// Once fitted, the stick stays switched off and held: the fitting must not start again every frame.
TEST_F(Level11Test, TheFittingRunsOnce) {
  TouchTheMask();
  CarryTheStickTo(Corner());
  ASSERT_TRUE(script->m_drag->Iscompleted());
  s.RunFor(0.1);
  const int settled = s.engine->GetTweens().ActiveCount();
  s.Move(FingerFor(Corner()) + Vec2{0.3f, 0});
  s.RunFor(0.1);
  EXPECT_EQ(s.engine->GetTweens().ActiveCount(), settled) << "no new tween each frame";
  EXPECT_NEAR(Vec2::Distance(StickAt(), Corner()), 0, 1e-4) << "the held finger no longer moves it";
}

TEST_F(Level11Test, TheBalloonFollowsTheFingerAndBobsBack) {
  const Vec2 balloon = s.At("Balloon");
  s.Hold(balloon, balloon + Vec2{1, -2});
  EXPECT_NEAR(Vec2::Distance(s.At("Balloon"), balloon + Vec2{1, -1}), 0, 1e-3) << "a unit above the finger";
  s.Up(balloon + Vec2{1, -2});
  s.RunFor(0.3);
  EXPECT_NEAR(Vec2::Distance(s.At("Balloon"), balloon), 0, 1e-3);
  EXPECT_FALSE(s.Passed());
}

TEST_F(Level11Test, WithoutItsStickOrItsPlaceTheLevelSaysSoAndWaits) {
  TouchTheMask();
  script->Stick.Reset();
  {
    eng::log::Capture log;
    CarryTheStickTo(Corner());
    EXPECT_TRUE(log.Contains("Stick not found"));
  }
  script->Pos.Reset();
  eng::log::Capture log;
  s.RunFor(0.05);
  EXPECT_TRUE(log.Contains("Pos not found"));
  EXPECT_FALSE(script->m_drag->Iscompleted());
}

}  // namespace
