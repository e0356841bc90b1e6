// Level 5 played through injected pointer events on its real template: the feather's tip wagged
// across the cat's nose, slow touches that still count, the tickle sparkles, the feather that
// always flies home and is out of reach once the cat laughs, and the bird that passes the level.
#include <gtest/gtest.h>

#include "engine/fx/particle_system.h"
#include "engine/physics/collider.h"
#include "game/levels/main/level_05_nose.h"
#include "tests/game/support/game_test.h"
#include "tests/game/support/level_play.h"

namespace {

using eng::Vec2;
using game::Nose;
using testing_support::LevelPlay;
using testing_support::Visited;

class Level5Test : public testing_support::GameTest {
 protected:
  void SetUp() override {
    nose = s.Script<Nose>();
    ASSERT_NE(nose, nullptr);
    home = s.At("Feather");
    onNose = s.At("Hint/UnderNose");  // the finger that puts the tip on the nose
    clear = onNose + Vec2{1.2f, 0};   // the tip beside the nose
  }
  // Picks the feather up and holds its tip beside the nose.
  void PickUp() { s.Hold(home, clear); }
  // One more touch of the tip on the nose, and away again.
  void Wag() {
    s.MoveTo(clear, onNose, 4);
    s.MoveTo(onNose, clear, 4);
  }
  Vec2 FeatherAt() { return s.At("Feather"); }
  std::string CatPlays() { return nose->animCat->CurrentAnimationName(); }

  LevelPlay s{Visited{5}};
  Nose* nose = nullptr;
  Vec2 home, onNose, clear;
};

TEST_F(Level5Test, TheHintShowsAtOnceWithoutBeingBought) {
  game::SingleLevelController* root = s.Root();
  ASSERT_NE(root, nullptr);
  ASSERT_TRUE(root->hand) << "the hand is out as soon as the level starts";
  EXPECT_NEAR(root->hand->GetTransform().Position().x, home.x, 0.1f) << "from the feather";
}

TEST_F(Level5Test, SlowTouchesStillCountAndTheCatReactsOnTheOneThatCompletesTheCount) {
  PickUp();
  for (int i = 0; i < 3; ++i) {
    Wag();
    s.RunFor(1.5);  // longer than timeHold between touches
  }
  EXPECT_EQ(nose->timeColl, 3);
  EXPECT_FALSE(nose->isCompleted);
  EXPECT_EQ(CatPlays(), "Idle");

  s.MoveTo(clear, onNose, 4);
  EXPECT_EQ(nose->timeColl, 4);
  EXPECT_TRUE(nose->isCompleted) << "the count is met and the last touch is fresh";
  EXPECT_EQ(CatPlays(), "After1");
}

TEST_F(Level5Test, OnlyTheFeathersTipTickles) {
  const Vec2 noseAt = s.At("Nose");
  const Vec2 bodyOnNose = noseAt - Vec2{0, game::Feather::kLift};  // the feather's middle on the nose
  s.Hold(home, bodyOnNose + Vec2{2.5f, 0});
  s.MoveTo(bodyOnNose + Vec2{2.5f, 0}, bodyOnNose);
  s.MoveTo(bodyOnNose, bodyOnNose + Vec2{2.5f, 0});
  EXPECT_EQ(nose->timeColl, 0) << "the feather's body crossed the nose, its tip did not";
}

TEST_F(Level5Test, TheTickleSparklesWhileTouchedAndStopsHalfASecondAfterTheLastTouch) {
  eng::ParticleSystem* tickle = nose->p;
  ASSERT_NE(tickle, nullptr);
  EXPECT_FALSE(tickle->IsPlaying());
  PickUp();
  Wag();
  EXPECT_TRUE(tickle->IsPlaying());
  s.RunFor(0.4);
  EXPECT_TRUE(tickle->IsPlaying());
  s.RunFor(0.2);
  EXPECT_FALSE(tickle->IsPlaying());
}

TEST_F(Level5Test, TheFeatherAlwaysFliesHomeAndIsOutOfReachOnceTheCatLaughs) {
  PickUp();
  EXPECT_TRUE(nose->Feather_dr->IsDrag());
  EXPECT_NEAR(FeatherAt().y, clear.y + game::Feather::kLift, 1e-3) << "carried above the finger";
  s.Up(clear);
  s.RunFor(0.3);
  EXPECT_NEAR((FeatherAt() - home).Length(), 0, 1e-3);
  EXPECT_FALSE(nose->Feather_dr->IsDrag());

  PickUp();
  for (int i = 0; i < 4; ++i) Wag();
  ASSERT_TRUE(nose->isCompleted);
  s.RunFor(0.3);
  EXPECT_NEAR((FeatherAt() - home).Length(), 0, 1e-3) << "sent home while still held";
  s.Up(clear);
  s.RunFor(0.3);

  s.Hold(home, clear);
  EXPECT_NEAR((FeatherAt() - home).Length(), 0, 1e-3) << "its collider is off: nothing to pick up";
  EXPECT_FALSE(s.Find("Feather")->GetComponent<eng::Collider>()->Enabled());
}

TEST_F(Level5Test, TheBirdComesOutWhenTheLaughEndsAndTappingItPassesTheLevel) {
  eng::GameObject* bird = s.Find("Bird");
  PickUp();
  for (int i = 0; i < 4; ++i) Wag();
  s.Up(clear);
  EXPECT_FALSE(bird->ActiveSelf()) << "still in the cat's paws while it laughs";
  s.Tap(bird->GetTransform().Position().xy());
  s.RunFor(1.4);
  EXPECT_TRUE(bird->ActiveSelf());
  EXPECT_EQ(CatPlays(), "After2");
  EXPECT_TRUE(nose->animCat->GetSkeleton()->State()->Current(0)->loop) << "giggling on";
  EXPECT_FALSE(nose->p->IsPlaying());
  EXPECT_FALSE(s.Passed());

  s.RunFor(0.4);
  s.Tap(bird->GetTransform().Position().xy());
  EXPECT_TRUE(nose->m_isWin);
  EXPECT_TRUE(s.Passed());
  EXPECT_TRUE(s.FoundObjectIs(bird));
  s.RunFor(3);
  EXPECT_TRUE(s.stage->IsOver) << "the stage flow took the win";
}

}  // namespace
