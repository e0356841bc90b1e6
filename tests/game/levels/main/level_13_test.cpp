// Level 13 played through injected pointer events on its real template: the seed bag, the
// fertiliser and the watering can, each held over the field in that order, make it grow; with the
// cloud pulled off the sun a potato comes up, and tapping it passes the level. An item out of
// order flies home; an item the field takes is back in its place at once, its hold ended.
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/input/input.h"
#include "game/levels/framework/returning_drags.h"
#include "game/levels/main/level_13.h"
#include "tests/game/support/game_test.h"
#include "tests/game/support/level_play.h"

namespace {

using eng::Vec2;
using game::GameManager_Lv13;
using testing_support::LevelPlay;
using testing_support::Visited;

// Long enough for any of the field's steps to end.
constexpr double kFieldStep = 1.0;

class Level13Test : public testing_support::GameTest {
 protected:
  void SetUp() override {
    script = s.Script<GameManager_Lv13>();
    ASSERT_NE(script, nullptr);
    field = s.At("Field");
  }
  // Drags ITEM from where it stands onto the field and lets go there.
  void Bring(const char* item) {
    s.DragAndDrop(s.At(item), field);
    s.RunFor(kFieldStep);
  }
  void MoveTheCloudAway() { s.DragAndDrop(s.At("Cloud"), s.At("Hint/CloudAway")); }
  std::string FieldPlays() const { return script->AnimSoil->CurrentAnimationName(); }

  LevelPlay s{Visited{13}};
  GameManager_Lv13* script = nullptr;
  Vec2 field;
};

TEST_F(Level13Test, SeedFertiliserWaterAndSunshineGrowAPotatoAndTappingItPasses) {
  Bring("SeedBag");
  EXPECT_TRUE(script->m_isSeeded);
  EXPECT_EQ(FieldPlays(), "Before2");
  Bring("PhanBon");
  EXPECT_TRUE(script->m_daBonPhan);
  EXPECT_EQ(FieldPlays(), "Before3");
  Bring("WateringCan");
  EXPECT_TRUE(script->m_tuoinuocxong);
  EXPECT_EQ(FieldPlays(), "Before4");
  EXPECT_FALSE(script->Potato->ActiveSelf());
  MoveTheCloudAway();
  EXPECT_TRUE(script->m_isClounded);
  s.RunFor(1.2);
  EXPECT_FALSE(script->Potato->ActiveSelf()) << "the sun shines a while first";
  s.RunFor(1.2);
  EXPECT_EQ(FieldPlays(), "After5");
  ASSERT_TRUE(script->Potato->ActiveSelf());
  EXPECT_FALSE(s.Passed());
  s.Tap(s.At("Potato"));
  EXPECT_TRUE(script->m_isWin);
  EXPECT_TRUE(s.Passed());
  EXPECT_TRUE(s.FoundObjectIs(script->Potato.Get()));
  s.RunFor(0.3);
  s.Tap(s.At("Field"));
  EXPECT_EQ(s.sfx.Count("found"), 1) << "a second tap passes nothing";
}

TEST_F(Level13Test, OutOfOrderTheFertiliserAndTheCanAreRefusedAndFlyHome) {
  const Vec2 fertiliser = s.At("PhanBon"), can = s.At("WateringCan");
  Bring("PhanBon");
  Bring("WateringCan");
  EXPECT_FALSE(script->m_daBonPhan);
  EXPECT_FALSE(script->m_isWatered);
  EXPECT_NEAR(Vec2::Distance(s.At("PhanBon"), fertiliser), 0, 1e-3);
  EXPECT_NEAR(Vec2::Distance(s.At("WateringCan"), can), 0, 1e-3);
  Bring("SeedBag");
  Bring("WateringCan");
  EXPECT_FALSE(script->m_isWatered) << "seeded but not fertilised";
  EXPECT_EQ(FieldPlays(), "Before2");
}

// A cloud moved off the sun early counts once the watering has finished, and not before.
TEST_F(Level13Test, TheCloudCountsOnlyOnceTheWateringHasFinished) {
  MoveTheCloudAway();
  Bring("SeedBag");
  Bring("PhanBon");
  s.DragAndDrop(s.At("WateringCan"), field);
  EXPECT_EQ(FieldPlays(), "After3");
  EXPECT_FALSE(script->m_isClounded);
  s.RunFor(kFieldStep);
  EXPECT_TRUE(script->m_isClounded);
}

// An item counts while it is held within 3 of the field's middle.
TEST_F(Level13Test, TheSeedBagHeldJustOutsideTheFieldIsNotTakenAndJustInsideItIs) {
  const Vec2 bag = s.At("SeedBag");
  const Vec2 direction = (bag - field) * (1 / Vec2::Distance(bag, field));
  s.Hold(bag, field + direction * 3.1f);
  EXPECT_FALSE(script->m_isSeeded);
  s.MoveTo(field + direction * 3.1f, field + direction * 2.9f, 2);
  EXPECT_TRUE(script->m_isSeeded);
}

// The field takes the bag while the finger still holds it: the bag is back in its place at once
// with its hold ended, and when it shows again the finger, still down, does not pick it up.
TEST_F(Level13Test, AnItemTakenWhileHeldIsLetGoCleanly) {
  const Vec2 bag = s.At("SeedBag");
  s.Hold(bag, field);
  ASSERT_TRUE(script->m_isSeeded);
  eng::GameObject* seedBag = script->SeedBag.Get();
  EXPECT_FALSE(seedBag->ActiveSelf());
  s.RunFor(kFieldStep);  // the finger still down
  ASSERT_TRUE(seedBag->ActiveSelf());
  s.MoveTo(field, field + Vec2{1, 1}, 4);
  EXPECT_NEAR(Vec2::Distance(s.At("SeedBag"), bag), 0, 1e-3) << "not picked up again";
  EXPECT_FALSE(seedBag->GetComponent<game::Drag2>()->IsDrag());
  EXPECT_FLOAT_EQ(seedBag->GetTransform().LocalScale().x, 1) << "no press enlargement left";
  s.Up(field + Vec2{1, 1});
  s.DragAndDrop(bag, bag + Vec2{0.5f, 0.5f});
  s.RunFor(0.3);
  EXPECT_NEAR(Vec2::Distance(s.At("SeedBag"), bag), 0, 1e-3) << "it still takes a new drag and flies home";
}

TEST_F(Level13Test, WhileTheFieldIsBusyNothingCanBeTaken) {
  s.DragAndDrop(s.At("SeedBag"), field);
  const Vec2 cloud = s.At("Cloud");
  s.DragAndDrop(cloud, cloud + Vec2{-3, 0});
  EXPECT_NEAR(Vec2::Distance(s.At("Cloud"), cloud), 0, 1e-3);
  s.RunFor(kFieldStep);
  s.DragAndDrop(cloud, cloud + Vec2{-3, 0});
  EXPECT_NEAR(Vec2::Distance(s.At("Cloud"), cloud + Vec2{-3, 0}), 0, 1e-3) << "the cloud moves again afterwards";
}

}  // namespace
