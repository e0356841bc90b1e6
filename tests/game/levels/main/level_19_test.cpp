// Level 19 played through injected pointer events on its real template: the weights come off only
// when let go at least 2.3 from the bar's middle, and then fall to the lawn and stop there (their
// speed zeroed, so they do not sink on); the bar moves only once all three are off and let go; it
// drops only when let go at least 2.5 beside the hill, and then stops below the hill's foot; the
// mole comes out and its tap passes the level once; a double tap on the loaded dumbbell rattles it.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/anim/animator.h"
#include "engine/core/log.h"
#include "engine/physics/rigidbody.h"
#include "game/levels/main/level_19.h"
#include "tests/game/support/game_test.h"
#include "tests/game/support/level_play.h"

namespace {

using eng::Vec2;
using game::GameManager_Lv19;
using testing_support::LevelPlay;
using testing_support::Visited;

class Level19Test : public testing_support::GameTest {
 protected:
  void SetUp() override {
    script = s.Script<GameManager_Lv19>();
    ASSERT_NE(script, nullptr);
    bar = s.At("Dumbbell");
    hill = s.At("Hill");
  }
  eng::GameObject* Weight(const char* name) const { return s.level->Find(std::string("Dumbbell/") + name) ? s.Find(std::string("Dumbbell/") + name) : s.Find(name); }
  Vec2 At(const char* name) const { return Weight(name)->GetTransform().Position().xy(); }
  // Drags a weight so that it is let go DISTANCE from the bar's middle, straight up-and-out.
  void PullOff(const char* name, Vec2 direction, float distance) {
    const Vec2 from = At(name);
    s.DragAndDrop(from, script->Dumbbell->GetTransform().Position().xy() + direction * distance);
  }
  void PullAllOff() {
    PullOff("PlateL", Vec2{-1, 1}.Normalized(), 3.5f);
    PullOff("PlateR", Vec2{1, 1}.Normalized(), 3.5f);
    PullOff("Kettlebell", Vec2{-1, 2}.Normalized(), 3.5f);
  }
  void DropBarAside(float dx) { s.DragAndDrop(bar, {hill.x + dx, bar.y + 0.5f}); }

  LevelPlay s{Visited{19}};
  GameManager_Lv19* script = nullptr;
  Vec2 bar, hill;
};

TEST_F(Level19Test, AWeightLetGoNearTheBarStaysOnItAndOneLetGoFarEnoughFallsToTheLawnAndStops) {
  PullOff("PlateL", {-1, 0}, 2.2f);
  s.RunFor(1);
  eng::GameObject* plate = Weight("PlateL");
  EXPECT_EQ(plate->Parent(), script->Dumbbell.Get()) << "2.2 from the middle: still on";
  EXPECT_NEAR(plate->GetTransform().Position().x, bar.x - 2.2f, 1e-3);
  EXPECT_EQ(script->zezo1_rigid->bodyType, eng::BodyType::Kinematic);
  EXPECT_TRUE(script->Zezo_1_Drag->Enabled());

  PullOff("PlateL", {-1, 0}, 2.35f);
  EXPECT_NE(plate->Parent(), script->Dumbbell.Get());
  EXPECT_FALSE(script->Zezo_1_Drag->Enabled());
  s.RunFor(2);
  const float restY = plate->GetTransform().Position().y;
  EXPECT_LT(restY, GameManager_Lv19::kWeightRest);
  EXPECT_GT(restY, GameManager_Lv19::kWeightRest - 0.5f) << "stopped as it passed the lawn";
  EXPECT_EQ(script->zezo1_rigid->bodyType, eng::BodyType::Kinematic);
  EXPECT_EQ(script->zezo1_rigid->velocity, (Vec2{0, 0})) << "a stopped weight must not keep sinking";
  s.RunFor(2);
  EXPECT_NEAR(plate->GetTransform().Position().y, restY, 1e-4);
}

TEST_F(Level19Test, TheTallKettlebellStopsHigherThanThePlates) {
  PullOff("Kettlebell", Vec2{-1, 1}.Normalized(), 3.5f);
  s.RunFor(2);
  const float y = At("Kettlebell").y;
  EXPECT_LT(y, GameManager_Lv19::kLastWeightRest);
  EXPECT_GT(y, GameManager_Lv19::kLastWeightRest - 0.5f);
}

TEST_F(Level19Test, TheBarMovesOnlyOnceAllThreeWeightsAreOffAndLetGo) {
  s.DragAndDrop(bar, bar + Vec2{3, 0});
  EXPECT_NEAR(s.At("Dumbbell").x, bar.x, 1e-3) << "loaded, it does not move";

  PullOff("PlateL", Vec2{-1, 1}.Normalized(), 3.5f);
  PullOff("PlateR", Vec2{1, 1}.Normalized(), 3.5f);
  s.Hold(At("Kettlebell"), bar + Vec2{-3, 2});
  EXPECT_FALSE(script->m_changed) << "the last weight is still held";
  s.Up(bar + Vec2{-3, 2});
  EXPECT_TRUE(script->m_changed);
  EXPECT_TRUE(script->Dumb_Drag->Enabled());
  EXPECT_FALSE(script->shaking->Enabled());
}

TEST_F(Level19Test, TheBarLetGoBesideTheHillDropsBehindTheSceneAndStopsBelowTheHillsFoot) {
  PullAllOff();
  DropBarAside(2.6f);
  ASSERT_TRUE(script->m_isfind);
  EXPECT_FALSE(script->Dumb_Drag->Enabled());
  EXPECT_EQ(script->dumb_rigid->bodyType, eng::BodyType::Dynamic);
  EXPECT_EQ(script->Dumbbell->GetComponent<eng::SpriteRenderer>()->sortingOrder, -2);
  EXPECT_EQ(s.Find("Dumbbell/CollarL")->GetComponent<eng::SpriteRenderer>()->sortingOrder, -1);
  s.RunFor(2);
  const float y = s.At("Dumbbell").y;
  EXPECT_LT(y, hill.y);
  EXPECT_GT(y, hill.y - 0.5f);
  EXPECT_EQ(script->dumb_rigid->bodyType, eng::BodyType::Kinematic);
  EXPECT_EQ(script->dumb_rigid->velocity, (Vec2{0, 0})) << "the stopped bar must not keep sinking";
  s.RunFor(2);
  EXPECT_NEAR(s.At("Dumbbell").y, y, 1e-4);
}

// Lifted high above the hill the bar is 2.5 from it, but let go there it would come down on the
// hill again: only one let go beside the hill has left it.
TEST_F(Level19Test, TheBarLetGoAboveTheHillOrJustShortOfItsSideDoesNotCount) {
  PullAllOff();
  s.DragAndDrop(bar, {hill.x, hill.y + 4});
  EXPECT_FALSE(script->m_isfind);
  EXPECT_EQ(script->dumb_rigid->bodyType, eng::BodyType::Kinematic) << "it waits where it was let go";

  s.DragAndDrop({hill.x, hill.y + 4}, {hill.x + 2.45f, bar.y});
  EXPECT_FALSE(script->m_isfind) << "2.45 beside the hill";
  s.DragAndDrop({hill.x + 2.45f, bar.y}, {hill.x + 2.55f, bar.y});
  EXPECT_TRUE(script->m_isfind) << "2.55 beside the hill";
}

TEST_F(Level19Test, TheMoleComesOutAfterTheHillTremblesAndItsTapPassesTheLevelOnce) {
  PullAllOff();
  DropBarAside(-2.8f);
  EXPECT_EQ(script->AnimMole->CurrentAnimationName(), "After1");
  eng::GameObject* mole = s.Find("Mole");
  s.RunFor(0.7);
  EXPECT_FALSE(mole->ActiveInHierarchy());
  s.RunFor(0.8);
  EXPECT_TRUE(mole->ActiveInHierarchy());
  EXPECT_EQ(script->AnimMole->CurrentAnimationName(), "Before");
  s.Tap(s.At("Mole") + Vec2{0, 0.9f});
  EXPECT_TRUE(script->m_isWin);
  EXPECT_TRUE(s.Passed());
  EXPECT_TRUE(s.FoundObjectIs(mole));
  s.RunFor(0.2);
  s.Tap(s.At("Hill") + Vec2{0, 2});
  EXPECT_EQ(s.sfx.Count("found"), 1);
}

TEST_F(Level19Test, ADoubleTapOnTheLoadedDumbbellRattlesItOnceWithAFailureBuzz) {
  s.Tap(bar);
  s.RunFor(0.1);
  s.Tap(bar);
  EXPECT_TRUE(script->m_isPlaying);
  EXPECT_TRUE(script->shaking->IsInState("RungLac"));
  EXPECT_EQ(std::count(s.haptics.begin(), s.haptics.end(), eng::HapticEffect::NotificationFailure), 1);
  s.RunFor(0.7);
  EXPECT_FALSE(script->m_isPlaying);
  EXPECT_TRUE(script->shaking->IsInState("Idle"));
  EXPECT_NEAR(s.At("Dumbbell").x, bar.x, 1e-3);
}

TEST_F(Level19Test, EveryStrokeOfTheHintDoesItsPartAndTheMoleComesOut) {
  game::SingleLevelController* root = s.Root();
  for (auto [from, to] : {std::pair{root->Diem_1_6, root->DiemDich_6}, std::pair{root->Diem_2_6, root->DiemDich_6},
                          std::pair{root->Diem_3_6, root->DiemDich_6}, std::pair{root->Diem_4_6, root->Diem_5_6}}) {
    s.DragAndDrop(from->GetTransform().Position().xy(), to->GetTransform().Position().xy());
    s.RunFor(0.2);
  }
  EXPECT_TRUE(script->m_changed);
  EXPECT_TRUE(script->m_isfind);
}

TEST_F(Level19Test, WithoutItsHillTheLevelSaysSoAndNothingFalls) {
  script->Soil.Reset();
  eng::log::Capture log;
  PullOff("PlateL", {-1, 0}, 3);
  EXPECT_TRUE(log.Contains("Soil not found"));
  EXPECT_EQ(script->zezo1_rigid->bodyType, eng::BodyType::Kinematic);
}

}  // namespace
