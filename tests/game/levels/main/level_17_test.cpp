// Level 17 played through injected pointer events on its real template: the window's tap opens it
// and brings the paper plane, whose tap passes the level once; the fan's tap plays its scene, during
// which a window tap waits and then opens the window; the fan does nothing once the window is open.
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "game/levels/main/level_17.h"
#include "tests/game/support/game_test.h"
#include "tests/game/support/level_play.h"

namespace {

using eng::Vec2;
using game::GameManager_Lv17;
using testing_support::LevelPlay;
using testing_support::Visited;

class Level17Test : public testing_support::GameTest {
 protected:
  void SetUp() override {
    script = s.Script<GameManager_Lv17>();
    ASSERT_NE(script, nullptr);
    paper = s.Find("Paper");
  }
  std::string RoomPlays() { return script->AnimWindow->CurrentAnimationName(); }
  bool PaperShown() const { return paper->ActiveInHierarchy(); }

  LevelPlay s{Visited{17}};
  GameManager_Lv17* script = nullptr;
  eng::GameObject* paper = nullptr;
};

TEST_F(Level17Test, TheWindowsTapOpensItAndThePaperPlaneComesInOnceItIsOpen) {
  EXPECT_EQ(RoomPlays(), "Before1");
  EXPECT_FALSE(PaperShown());
  s.Tap(s.At("Window"));
  EXPECT_TRUE(script->daMoCua);
  EXPECT_EQ(RoomPlays(), "After1");
  EXPECT_FALSE(PaperShown()) << "not before the window has swung open";
  s.RunFor(1);
  EXPECT_EQ(RoomPlays(), "After2");
  EXPECT_TRUE(PaperShown());
}

TEST_F(Level17Test, ATapOnTheLandedPlanePassesTheLevelOnce) {
  s.Tap(s.At("Window"));
  s.RunFor(2.5);
  s.Tap(s.At("Paper"));
  EXPECT_TRUE(script->m_isWin);
  EXPECT_TRUE(s.Passed());
  EXPECT_TRUE(s.FoundObjectIs(paper));
  s.RunFor(0.2);
  s.Tap({2.0f, -3.0f});
  s.Tap(s.At("Window"));
  EXPECT_EQ(s.sfx.Count("found"), 1);
}

TEST_F(Level17Test, TheFansSceneHoldsBackAWindowTapUntilItEnds) {
  s.Tap(s.At("Fan_Wall"));
  EXPECT_TRUE(script->daMoQuat);
  EXPECT_EQ(RoomPlays(), "Before2");
  s.RunFor(0.5);
  s.Tap(s.At("Window"));
  s.RunFor(0.5);
  EXPECT_FALSE(script->daMoCua) << "the fan's scene still plays";
  EXPECT_EQ(RoomPlays(), "Before2");

  s.RunFor(1.6);  // the scene (2.4 s) ends
  EXPECT_FALSE(script->daMoQuat);
  EXPECT_FALSE(script->Fan_Tap->IsTap()) << "ready for another tap";
  EXPECT_TRUE(script->daMoCua) << "the waiting window tap opens it";
  EXPECT_EQ(RoomPlays(), "After1");
}

TEST_F(Level17Test, TheFanCanBeTappedAgainAfterItsSceneButNotOnceTheWindowIsOpen) {
  s.Tap(s.At("Fan_Wall"));
  s.RunFor(2.6);
  EXPECT_EQ(RoomPlays(), "Before1");
  s.Tap(s.At("Fan_Wall"));
  EXPECT_EQ(RoomPlays(), "Before2") << "a second scene";
  s.RunFor(2.6);

  s.Tap(s.At("Window"));
  s.RunFor(2);
  s.Tap(s.At("Fan_Wall"));
  EXPECT_FALSE(script->daMoQuat);
  EXPECT_EQ(RoomPlays(), "After2");
}

// The near miss: a press on the window held past a tap's 0.25 s does not open it.
TEST_F(Level17Test, APressHeldOnTheWindowIsNoTapAndOpensNothing) {
  s.Down(s.At("Window"));
  s.RunFor(0.3);
  s.Up(s.At("Window"));
  s.RunFor(1.5);
  EXPECT_FALSE(script->daMoCua);
  EXPECT_FALSE(PaperShown());
}

TEST_F(Level17Test, TheHintsPressingHandStandsOnTheWindowAndATapThereOpensIt) {
  s.Root()->ShowHint();
  s.engine.Step();
  ASSERT_TRUE(s.Root()->hand);
  const Vec2 hand = s.Root()->hand->GetTransform().Position().xy();
  EXPECT_NEAR((hand - s.At("Window")).Length(), 0, 1e-3);
  s.RunFor(1.1);
  s.Tap(hand);
  EXPECT_TRUE(script->daMoCua);
}

TEST_F(Level17Test, WithoutItsPaperTheLevelSaysSoAndOpensNothing) {
  script->Paper.Reset();
  eng::log::Capture log;
  s.Tap(s.At("Window"));
  EXPECT_TRUE(log.Contains("Paper not found"));
  EXPECT_FALSE(script->daMoCua);
}

}  // namespace
