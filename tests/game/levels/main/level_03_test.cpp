// Level 3, played through injected pointer events on its real template: two touched bills become
// one bundle only once neither is held, the third bill goes with them, and the bundle is the thing
// to tap. Pressing a bill brings it to the front.
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "game/levels/framework/single_level_controller.h"
#include "game/levels/main/level_03.h"
#include "game/levels/main/level_03_dolar.h"
#include "tests/game/support/game_test.h"
#include "tests/game/support/level_play.h"

namespace {

using eng::Vec2;
using testing_support::LevelPlay;
using testing_support::Placed;
using game::GameManager_Lv3;

// The bill must have its sprite renderer on the object itself, as the result is dereferenced
// unchecked.
int Order(const eng::GameObject* bill) { return bill->GetComponent<eng::SpriteRenderer>()->sortingOrder; }

using Level3Test = testing_support::GameTest;

// Unlike the pieces of level 2, the bills wait for the finger to lift, so the test looks at the
// same position twice: held, then released.
TEST_F(Level3Test, ABillJoinsTheOtherOnlyWhenLetGoAndTheBundleTakesTheTap) {
  LevelPlay s{Placed{3}};
  auto* script = s.Script<GameManager_Lv3>();
  eng::GameObject* dolar = s.Find("Dolar");
  eng::GameObject* dolar1 = s.Find("Dolar1");
  eng::GameObject* dolar2 = s.Find("Dolar2");
  EXPECT_EQ(s.GoalPicture(), "lv3_bundle");

  // Touches the lower bill, one of the join's conditions, and shows that this tap does not win.
  s.Tap(s.At("Dolar"));
  s.RunFor(0.5);
  EXPECT_FALSE(script->isCombined);
  EXPECT_FALSE(s.Passed()) << "a tap before the join does nothing";

  // Both bills are now touched and lie at the same point, so being held is the only condition left
  // unmet.
  s.Hold(s.At("Dolar1"), s.At("Dolar"));
  s.RunFor(0.5);
  EXPECT_FALSE(script->isCombined) << "a bill still held over the other does not join";
  EXPECT_FALSE(script->target_obj);

  // Nothing moves between the last check and this one, so the release itself must cause the join.
  s.Up(s.At("Dolar"));
  ASSERT_TRUE(script->isCombined);
  eng::GameObject* bundle = script->target_obj.Get();
  ASSERT_NE(bundle, nullptr);
  EXPECT_EQ(bundle->Parent(), nullptr) << "made at the scene root";
  // The bundle takes the place of the bill that lay still and stands upright, whatever that bill's
  // own rotation.
  EXPECT_EQ(bundle->GetTransform().Position(), dolar->GetTransform().Position());
  EXPECT_FLOAT_EQ(bundle->GetTransform().Rotation(), 0);
  // This bill stays in the scene, so its collider has to be off or it could take the tap meant for
  // the bundle; the other two are switched off as whole objects.
  EXPECT_FALSE(dolar->GetComponent<eng::Collider>()->Enabled()) << "the bundle gets the taps";
  EXPECT_FALSE(dolar1->ActiveSelf());
  EXPECT_FALSE(dolar2->ActiveSelf()) << "the third bill goes into the bundle too";
  s.RunFor(0.5);
  EXPECT_FALSE(s.Passed()) << "letting go is not the tap";

  // A point 1.3 from the bundle's centre (1.2 across, 0.5 up), so the tap area has to cover more
  // than the middle.
  s.Tap(bundle->GetTransform().Position().xy() + Vec2{1.2f, 0.5f});
  EXPECT_TRUE(script->m_isWin);
  EXPECT_TRUE(s.Passed());
  // The object handed to the win is the new bundle and none of the bills it was made from.
  EXPECT_TRUE(s.FoundObjectIs(bundle));
}

TEST_F(Level3Test, BillsLyingTogetherJoinOnceTheUntouchedOneIsTouched) {
  LevelPlay s{Placed{3}};
  auto* script = s.Script<GameManager_Lv3>();
  const Vec2 dolar = s.At("Dolar");

  // The offset (1.2, 0.5) is 1.3 long, inside the join distance of 1.5, and the bill has been let
  // go. Only the touch on the lower bill is still lacking.
  s.DragAndDrop(s.At("Dolar1"), dolar + Vec2{1.2f, 0.5f});
  s.RunFor(0.3);
  EXPECT_FALSE(script->isCombined) << "the bill below has not been touched yet";

  // This point is 2.5 to the left of the dropped bill's centre, so the press reaches the lower
  // bill and not the one on top.
  s.Tap(dolar + Vec2{-1.3f, 0});  // its end that the dropped bill leaves uncovered
  EXPECT_TRUE(script->isCombined);
}

TEST_F(Level3Test, APressedBillComesToTheFrontEvenWithItsComponentSwitchedOff) {
  LevelPlay s{Placed{3}};
  eng::GameObject* dolar = s.Find("Dolar");
  eng::GameObject* dolar1 = s.Find("Dolar1");
  // Both bills must start below the front order, or finding them there after a press would prove
  // nothing.
  ASSERT_LT(Order(dolar1), game::Dolar::kFrontOrder);
  ASSERT_LT(Order(dolar), game::Dolar::kFrontOrder);

  s.Tap(s.At("Dolar1"));
  EXPECT_EQ(Order(dolar1), game::Dolar::kFrontOrder);

  // With its component disabled the bill must still react to the press, so bringing it forward may
  // not depend on the enabled state.
  dolar->GetComponent<game::Dolar>()->SetEnabled(false);
  s.Tap(s.At("Dolar") + Vec2{-1.3f, 0.3f});
  EXPECT_EQ(Order(dolar), game::Dolar::kFrontOrder);
}

TEST_F(Level3Test, TheHintsTwoStrokesTouchThePileAndDropTheLooseBillOnIt) {
  LevelPlay s{Placed{3}};
  const auto* hint = s.level->GetComponent<game::SingleLevelController>();
  ASSERT_EQ(hint->hintType, game::HintType::MoveWithFourPoints_2);
  auto at = [](const eng::Ref<eng::GameObject>& anchor) { return anchor->GetTransform().Position().xy(); };
  s.DragAndDrop(at(hint->Diem_1_4), at(hint->Diem_2_4));
  EXPECT_TRUE(s.Script<GameManager_Lv3>()->m_dr->IsActive()) << "the first stroke touches the pile's bill";
  // The stroke ends with the finger lifted, which the join needs; the short run after it gives the
  // script frames in which to act.
  s.DragAndDrop(at(hint->Diem_3_4), at(hint->DiemDich_4));
  s.RunFor(0.1);
  EXPECT_TRUE(s.Script<GameManager_Lv3>()->isCombined) << "the second drops the loose bill on it";
}

TEST_F(Level3Test, AMissingBillIsLoggedAndTheLevelStops) {
  // The two messages cannot be mistaken for each other: "Dolar not found" does not occur within
  // "Dolar1 not found", because the digit stands before the space.
  const std::pair<const char*, const char*> cases[] = {{"Dolar", "Dolar not found"}, {"Dolar1", "Dolar1 not found"}};
  for (const auto& [path, message] : cases) {
    SCOPED_TRACE(path);
    LevelPlay s{Placed{3}};
    s.engine->Destroy(s.Find(path));
    eng::log::Capture log;
    // The references are checked without any touch, so a few idle frames are enough to bring the
    // line out.
    s.RunFor(0.2);
    EXPECT_TRUE(log.Contains(message));
  }
}

// A bill let go 1.5 from the other, the design's distance, joins it; one let go further does not.
TEST_F(Level3Test, ABillLetGoJustInsideOneAndAHalfUnitsOfTheOtherJoinsAndJustOutsideDoesNot) {
  // One gap on each side of the 1.5 limit, both measured between the centres of the bills.
  for (const float gap : {1.45f, 1.55f}) {
    SCOPED_TRACE(gap);
    LevelPlay s{Placed{3}};
    auto* script = s.Script<GameManager_Lv3>();
    s.Tap(s.At("Dolar"));
    const Vec2 pile = s.At("Dolar");
    // The bill is gripped at its own origin, so the finger's end point is also where the bill's
    // centre comes to lie.
    const Vec2 drop = pile + Vec2{gap, 0};
    s.HoldComingFrom({1, 0}, s.At("Dolar1"), drop);
    // The release is part of the test here: a bill still held would not join even at 1.45.
    s.Up(drop);
    s.RunFor(0.2);
    EXPECT_EQ(script->isCombined, gap < 1.5f);
    if (!script->isCombined) {
      // A bill that did not join must lie where it was dropped, 1.55 from the other, and not have
      // been pulled nearer.
      EXPECT_NEAR((s.At("Dolar1") - pile).Length(), gap, 1e-3);
    }
  }
}

}  // namespace
