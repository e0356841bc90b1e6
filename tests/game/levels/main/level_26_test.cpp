// Level 26 played through injected pointer events on its real template: the magnifying glass held
// over the ladybug (from 0.15 below her to 0.25 above, up to 1.0 to either side, bounds included)
// lets her be tapped, and the tap passes the level; taken away, it leaves her untouchable again.
#include <gtest/gtest.h>

#include "game/levels/main/level_26.h"
#include "tests/game/support/game_test.h"
#include "tests/game/support/level_play.h"

namespace {

using eng::Vec2;
using game::GameManager_Lv26;
using testing_support::LevelPlay;
using testing_support::Visited;

class Level26Test : public testing_support::GameTest {
 protected:
  void SetUp() override {
    script = s.Script<GameManager_Lv26>();
    ASSERT_NE(script, nullptr);
    ladybug = s.Find("Leaf/Ladybug");
    glass = s.Find("Magnifier");
    spot = s.At("Leaf/Point");
  }
  Vec2 Glass() const { return glass->GetTransform().Position().xy(); }
  // Carries the glass by its handle so that its lens ends at TO, and lets go.
  void CarryTheGlassTo(Vec2 to) {
    const Vec2 handle{1.35f, -1.35f};  // outside her collider, which is on while the lens is over her
    s.DragAndDrop(Glass() + handle, to + handle);
  }
  // The glass put down with its lens at TO, for the bounds, which a finger cannot hit exactly.
  void PutTheGlassAt(Vec2 to) {
    glass->GetTransform().SetPosition({to, glass->GetTransform().Position().z});
    s.engine.Step();
  }
  bool LadybugTakesTaps() const { return script->Below_col->Enabled(); }

  LevelPlay s{Visited{26}};
  GameManager_Lv26* script = nullptr;
  eng::GameObject* ladybug = nullptr;
  eng::GameObject* glass = nullptr;
  Vec2 spot;
};

TEST_F(Level26Test, TheGlassOverTheLadybugLetsHerBeTappedAndTheTapWins) {
  EXPECT_FALSE(LadybugTakesTaps()) << "too small to catch at first";
  CarryTheGlassTo(spot);
  EXPECT_NEAR((Glass() - spot).Length(), 0, 0.02f);
  ASSERT_TRUE(LadybugTakesTaps());
  EXPECT_TRUE(s.Find("Leaf/Ladybug/Big")->ActiveSelf()) << "she shows big through the lens";

  s.Tap(spot + Vec2{0.2f, 0.3f});
  EXPECT_TRUE(script->m_isWin);
  EXPECT_TRUE(s.Passed());
  EXPECT_TRUE(s.FoundObjectIs(ladybug));
  s.RunFor(0.3);
  s.Tap(spot);
  s.RunFor(1);
  EXPECT_EQ(s.sfx.Count("found"), 1) << "nothing passes it twice";
}

TEST_F(Level26Test, WithoutTheGlassATapOnTheLadybugDoesNothing) {
  s.Tap(spot);
  s.RunFor(0.3);
  EXPECT_FALSE(script->Below_tap->IsTap());
  EXPECT_FALSE(s.Passed());
}

// The bounds count as over her; a little beyond them does not.
TEST_F(Level26Test, TheLensCountsOverHerUpToEachBoundAndNotBeyond) {
  struct Case {
    const char* where;
    Vec2 offset;
    bool over;
  };
  const float b = GameManager_Lv26::kBelow, a = GameManager_Lv26::kAbove, x = GameManager_Lv26::kSideways;
  const Case cases[] = {{"right on her", {0, 0}, true},           {"0.15 below", {0, -b}, true},
                        {"0.25 above", {0, a}, true},             {"1.0 to the left", {-x, 0}, true},
                        {"1.0 to the right, 0.25 above", {x, a}, true},
                        {"a little more below", {0, -b - 0.02f}, false}, {"a little more above", {0, a + 0.02f}, false},
                        {"a little farther left", {-x - 0.02f, 0}, false}, {"a little farther right", {x + 0.02f, 0}, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.where);
    PutTheGlassAt(spot + c.offset);
    EXPECT_EQ(script->InPlace(), c.over);
    EXPECT_EQ(LadybugTakesTaps(), c.over);
  }
}

// A lens put down a little too low leaves her untouchable: the tap is lost.
TEST_F(Level26Test, AGlassJustTooLowIsANearMiss) {
  CarryTheGlassTo(spot + Vec2{0, -0.3f});
  EXPECT_FALSE(LadybugTakesTaps());
  s.Tap(spot);
  s.RunFor(0.5);
  EXPECT_FALSE(s.Passed());
}

TEST_F(Level26Test, TakingTheGlassAwayAgainMakesHerUntouchable) {
  CarryTheGlassTo(spot);
  ASSERT_TRUE(LadybugTakesTaps());
  CarryTheGlassTo(spot + Vec2{-2.5f, -2.0f});
  EXPECT_FALSE(LadybugTakesTaps());
  EXPECT_FALSE(s.Find("Leaf/Ladybug/Big")->ActiveSelf());
  s.Tap(spot);
  s.RunFor(0.5);
  EXPECT_FALSE(s.Passed());
  CarryTheGlassTo(spot + Vec2{0.5f, 0.1f});
  s.Tap(spot);
  EXPECT_TRUE(s.Passed()) << "brought back, she can be tapped again";
}

}  // namespace
