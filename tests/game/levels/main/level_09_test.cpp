// Level 9 played through injected pointer events on its real template: the towel lifts a loose
// copy that snaps back the moment the finger lifts; the finger, not the towel, must reach the
// child; then the towel drops over the child and the ghost standing there passes the level.
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "game/levels/main/level_09.h"
#include "tests/game/support/game_test.h"
#include "tests/game/support/level_play.h"

namespace {

using eng::Vec2;
using game::GameManager_Lv9;
using testing_support::LevelPlay;
using testing_support::Visited;

// Fixture that keeps the folded towel and its loose copy apart: the towel is what gets pressed,
// the copy is what follows the finger.
class Level9Test : public testing_support::GameTest {
 protected:
  void SetUp() override {
    script = s.Script<GameManager_Lv9>();
    ASSERT_NE(script, nullptr);
    towel = s.Find("Towel");
    copy = s.Find("TowelOpen");
    ghost = s.Find("Ghost");
    home = s.At("Towel");
    // Kept with its depth, as the snap back is compared for exact equality in all three
    // coordinates.
    copyHome = copy->GetTransform().Position();
    chest = s.At("Kid/Chest");
  }
  std::string KidPlays() const { return script->animGhost->CurrentAnimationName(); }

  LevelPlay s{Visited{9}};
  GameManager_Lv9* script = nullptr;
  eng::GameObject* towel = nullptr;
  eng::GameObject* copy = nullptr;
  eng::GameObject* ghost = nullptr;
  Vec2 home, chest;
  eng::Vec3 copyHome;
};

// No time is run between the release and the checks, so a copy that flew home over several frames
// would fail here.
TEST_F(Level9Test, TheTowelLiftsALooseCopyThatSnapsBackAsSoonAsTheFingerLifts) {
  const Vec2 somewhere{-2, 3};
  s.Hold(home, somewhere);
  EXPECT_TRUE(script->m_dr->IsDrag());
  EXPECT_TRUE(copy->ActiveSelf());
  EXPECT_FALSE(towel->GetComponent<eng::SpriteRenderer>()->Enabled()) << "the folded towel is in the hand";
  EXPECT_NEAR((copy->GetTransform().Position().xy() - somewhere).Length(), 0, 1e-3) << "under the finger";
  s.Up(somewhere);
  EXPECT_FALSE(copy->ActiveSelf());
  EXPECT_EQ(copy->GetTransform().Position(), copyHome) << "back at once, without a flight";
  EXPECT_TRUE(towel->GetComponent<eng::SpriteRenderer>()->Enabled());
  EXPECT_FALSE(script->m_dr->IsDrag());
  EXPECT_FALSE(script->m_isCombined);
}

TEST_F(Level9Test, TheFingerMustComeWithinReachOfTheChild) {
  const Vec2 aboveRight = chest + Vec2{2.2f, 4.3f};  // a way round that keeps clear of the child
  s.Hold(home, aboveRight);
  // The distance to the chest shrinks all along this leg and is smallest at its end, 1.55, so
  // nothing on the way can trigger the join. The next short move, to 1.45, crosses the limit of
  // 1.5.
  s.MoveTo(aboveRight, chest + Vec2{1.55f, 0});
  EXPECT_FALSE(script->m_isCombined) << "just beyond the reach of 1.5 from the chest";
  s.MoveTo(chest + Vec2{1.55f, 0}, chest + Vec2{1.45f, 0}, 2);
  EXPECT_TRUE(script->m_isCombined);
}

// The press lands three units beside the chest, away from the towel, and the finger then rests
// right on the chest. Only the missing towel drag keeps the join from happening.
TEST_F(Level9Test, AFingerOverTheChildWithoutTheTowelDoesNothing) {
  s.Hold(chest + Vec2{3, 0}, chest);
  s.RunFor(0.1);
  EXPECT_FALSE(script->m_isCombined);
}

TEST_F(Level9Test, TheTowelDropsOverTheChildAndTheGhostThereWinsTheLevel) {
  s.Hold(home, chest);
  ASSERT_TRUE(script->m_isCombined);
  EXPECT_FALSE(towel->ActiveSelf());
  EXPECT_FALSE(copy->ActiveSelf());
  EXPECT_EQ(KidPlays(), "After1");
  s.Up(chest);
  // An early tap, made while the ghost is still hidden. The check for Passed after the wait shows
  // that it was not remembered.
  s.Tap(ghost->GetTransform().Position().xy());
  EXPECT_FALSE(ghost->ActiveSelf()) << "still settling";

  // Long enough for the child to go from After1 to After2, which is when the ghost can be seen and
  // tapped.
  s.RunFor(1.0);
  EXPECT_EQ(KidPlays(), "After2");
  EXPECT_TRUE(ghost->ActiveSelf());
  EXPECT_TRUE(script->Ghost_tap->Enabled());
  EXPECT_FALSE(s.Passed());
  s.Tap(ghost->GetTransform().Position().xy());
  EXPECT_TRUE(script->m_isWin);
  EXPECT_TRUE(s.Passed());
  EXPECT_TRUE(s.FoundObjectIs(ghost));
}

TEST_F(Level9Test, WithoutTheChildTheLevelSaysSoAndWaits) {
  // The carry is the same one that joins in the test above, so the cleared Point is the only
  // difference. The script reports it under the name Human.
  script->Point.Reset();
  eng::log::Capture log;
  s.Hold(home, chest);
  EXPECT_TRUE(log.Contains("Human not found"));
  EXPECT_FALSE(script->m_isCombined);
}

}  // namespace
