// Level 6 played through injected pointer events on its real template: the grapes and the leaf
// join only when the other piece has been touched first, whichever one is carried; taps before
// the join are ignored; a tap after it swings the bunch and passes the level.
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/physics/colliders.h"
#include "game/levels/main/level_06.h"
#include "tests/game/support/game_test.h"
#include "tests/game/support/level_play.h"

namespace {

using eng::Vec2;
using game::GameManager_Lv6;
using testing_support::LevelPlay;
using testing_support::Visited;

constexpr float kLift = 1.5f;  // the grapes hang this far above the finger
constexpr Vec2 kAway{-2.5f, -5.5f};  // a free spot of the blanket, far from either piece

class Level6Test : public testing_support::GameTest {
 protected:
  void SetUp() override {
    script = s.Script<GameManager_Lv6>();
    ASSERT_NE(script, nullptr);
    grapes = s.Find("Grapes");
    leaf = s.Find("Leaf");
  }
  // The finger on the middle of the bunch, below its origin at the top of the stem.
  Vec2 OnGrapes() const { return grapes->GetTransform().Position().xy() + Vec2{0, -1.2f}; }
  Vec2 OnLeaf() const { return leaf->GetTransform().Position().xy() + Vec2{1.0f, 0.85f}; }
  Vec2 PosAt() const { return s.At("Leaf/Pos"); }
  // Carries the grapes so that their stem reaches the leaf's, still holding.
  void CarryGrapesToTheLeaf() { s.Hold(OnGrapes(), PosAt() - Vec2{0, kLift}); }
  // Carries the leaf so that its stem reaches the grapes', still holding.
  void CarryLeafToTheGrapes() {
    const Vec2 grip = OnLeaf() - leaf->GetTransform().Position().xy();
    s.Hold(OnLeaf(), grapes->GetTransform().Position().xy() + grip);
  }

  LevelPlay s{Visited{6}};
  GameManager_Lv6* script = nullptr;
  eng::GameObject* grapes = nullptr;
  eng::GameObject* leaf = nullptr;
};

TEST_F(Level6Test, GrapesCarriedToTheLeafJoinOnlyOnceTheLeafHasBeenTouched) {
  CarryGrapesToTheLeaf();
  EXPECT_FALSE(script->m_isCombined) << "the leaf was never touched";
  s.MoveTo(PosAt() - Vec2{0, kLift}, kAway);
  s.Up(kAway);

  s.Tap(OnLeaf());
  CarryGrapesToTheLeaf();
  ASSERT_TRUE(script->m_isCombined);
  EXPECT_NEAR((grapes->GetTransform().Position().xy() - PosAt()).Length(), 0, 1e-3) << "hung on the stem";
  EXPECT_FALSE(script->Grape_dr->Enabled());
  EXPECT_FALSE(script->leaf_dr->Enabled());
  EXPECT_TRUE(script->Grape_tap->Enabled());
  EXPECT_TRUE(script->leaf_tap->Enabled());
  EXPECT_EQ(leaf->GetComponent<eng::BoxCollider>()->size, (Vec2{6, 6})) << "the whole bunch is one tap target";
  s.RunFor(0.05);
  EXPECT_EQ(grapes->Parent(), leaf);
}

TEST_F(Level6Test, LeafCarriedToTheGrapesJoinsOnlyOnceTheGrapesHaveBeenTouched) {
  CarryLeafToTheGrapes();
  EXPECT_FALSE(script->m_isCombined) << "the grapes were never touched";
  s.MoveTo(OnLeaf(), kAway);
  s.Up(kAway);

  s.Tap(OnGrapes());
  s.RunFor(0.2);
  CarryLeafToTheGrapes();
  ASSERT_TRUE(script->m_isCombined);
  EXPECT_NEAR((leaf->GetTransform().Position().xy() - grapes->GetTransform().Position().xy()).Length(), 0, 1e-3);
  s.RunFor(0.05);
  EXPECT_EQ(grapes->Parent(), leaf);
}

TEST_F(Level6Test, TapsBeforeTheJoinAreIgnoredAndATapAfterItSwingsTheBunchThenPasses) {
  s.Tap(OnLeaf());
  s.Tap(OnGrapes());
  EXPECT_FALSE(script->leaf_tap->IsTap());
  EXPECT_FALSE(script->Grape_tap->IsTap());

  CarryGrapesToTheLeaf();
  s.Up(PosAt() - Vec2{0, kLift});
  EXPECT_FALSE(script->m_isWin) << "the release of the joining drag is no tap";
  s.RunFor(0.3);
  s.Tap(OnLeaf());
  EXPECT_TRUE(script->m_isWin);
  EXPECT_FALSE(s.Passed()) << "the bunch swings first";
  s.RunFor(0.6);
  EXPECT_NEAR(leaf->GetTransform().Rotation(), GameManager_Lv6::kTilt, 1e-2);
  EXPECT_TRUE(s.Passed());
  EXPECT_TRUE(s.FoundObjectIs(leaf));
}

TEST_F(Level6Test, WithoutItsPlaceOnTheLeafTheLevelSaysSoEachFrameAndWaits) {
  script->Pos.Reset();
  eng::log::Capture log;
  s.Tap(OnLeaf());
  s.Hold(OnGrapes(), s.At("Leaf") - Vec2{0, kLift});
  EXPECT_TRUE(log.Contains("Pos not found"));
  EXPECT_FALSE(script->m_isCombined);
}

// The grapes join the leaf from 1.0 of its stem, the design's distance, and not from further.
TEST_F(Level6Test, GrapesJustOutsideOneUnitOfTheLeafsStemDoNotJoin) {
  s.Tap(OnLeaf());
  s.HoldComingFrom({-1, 0}, OnGrapes(), PosAt() + Vec2{-1.05f, -kLift});
  EXPECT_NEAR((s.At("Grapes") - PosAt()).Length(), 1.05f, 1e-3);
  EXPECT_FALSE(script->m_isCombined);
}

TEST_F(Level6Test, GrapesJustInsideOneUnitOfTheLeafsStemJoin) {
  s.Tap(OnLeaf());
  s.HoldComingFrom({-1, 0}, OnGrapes(), PosAt() + Vec2{-0.95f, -kLift});
  EXPECT_TRUE(script->m_isCombined);
}

}  // namespace
