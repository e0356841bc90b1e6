// Level 2, played through injected pointer events on its real template: the scoop and the cone
// join whichever is carried, only while carried and once the other has been touched, and only a
// tap after the join finds the ice cream.
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/physics/colliders.h"
#include "game/levels/framework/single_level_controller.h"
#include "game/levels/main/level_02.h"
#include "tests/game/support/game_test.h"
#include "tests/game/support/level_play.h"

namespace {

using eng::Vec2;
using testing_support::LevelPlay;
using testing_support::Placed;
using game::GameManager_Lv2;

// Points well inside each piece's drawing, from its origin (where the two join).
constexpr Vec2 kOnScoop{0, 1.3f};
// The cone is drawn below its origin and the scoop above its own. After the join the origins
// coincide, so the same two offsets still tell the cone's part from the scoop's.
constexpr Vec2 kOnCone{0, -1.3f};

// Compares x and y only; the depth of the two pieces may differ.
void ExpectSamePlace(const eng::GameObject* a, const eng::GameObject* b) {
  EXPECT_NEAR(a->GetTransform().Position().x, b->GetTransform().Position().x, 1e-4);
  EXPECT_NEAR(a->GetTransform().Position().y, b->GetTransform().Position().y, 1e-4);
}

using Level2Test = testing_support::GameTest;

// Plays the level both ways round, since the join must not depend on which piece moves, while the
// parent and the found object are the cone in either case.
TEST_F(Level2Test, EitherPieceCarriedOntoTheTouchedOtherMakesTheIceCreamWhichATapFinds) {
  struct Case {
    const char* carried;
    // Where the finger takes the carried piece, measured from that piece's origin; otherGrip is
    // the same for the piece that is tapped.
    Vec2 grip;
    const char* other;
    Vec2 otherGrip;
    Vec2 tapAt;  // from the joined origin: the scoop's part or the cone's part
  };
  // The rows mirror each other, and the final tap falls on the part that was not carried: the
  // cone's when the scoop moved, the scoop's when the cone moved.
  const Case cases[] = {{"Kem", kOnScoop, "Cone", kOnCone, kOnCone}, {"Cone", kOnCone, "Kem", kOnScoop, kOnScoop}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.carried);
    LevelPlay s{Placed{2}};
    auto* script = s.Script<GameManager_Lv2>();
    eng::GameObject* carried = s.Find(c.carried);
    eng::GameObject* other = s.Find(c.other);
    eng::GameObject* cone = s.Find("Cone");
    eng::GameObject* kem = s.Find("Kem");
    EXPECT_EQ(s.GoalPicture(), "lv2_icecream");

    // Does two jobs: it marks the other piece as touched, which the join needs, and shows that a
    // tap on a lone piece does not win.
    s.Tap(s.At(c.other) + c.otherGrip);
    s.RunFor(0.5);
    EXPECT_FALSE(s.Passed()) << "a tap before the join does nothing";

    // A carried piece keeps its distance from the finger, so the grip is added to the target too.
    // The scoop is held 1.3 above its origin, and a finger 1.3 above the cone's origin brings the
    // origins together.
    const Vec2 onOther = s.At(c.other) + c.grip;
    s.Hold(s.At(c.carried) + c.grip, onOther);
    ASSERT_TRUE(script->isCombined) << "joined while still carried";
    ExpectSamePlace(carried, other);
    EXPECT_FALSE(script->Kem_dr->Enabled());
    EXPECT_FALSE(script->Cone_dr->Enabled());
    // The box is looked up on the cone in both rounds, as the cone takes the taps whichever piece
    // was carried.
    auto* box = cone->GetComponent<eng::BoxCollider>();
    EXPECT_EQ(box->size, GameManager_Lv2::kJoinedTapSize) << "the cone takes taps over the whole ice cream";
    EXPECT_EQ(box->offset, (Vec2{0, 0}));
    s.Up(onOther);
    s.RunFor(0.5);
    EXPECT_EQ(kem->Parent(), cone) << "the scoop rides on the cone";
    EXPECT_FALSE(s.Passed()) << "letting go is not the tap";

    // Uses the cone's position after the release, so the tap follows the joined pair wherever it
    // came to rest.
    s.Tap(cone->GetTransform().Position().xy() + c.tapAt);
    EXPECT_TRUE(script->m_isWin);
    EXPECT_TRUE(s.Passed());
    EXPECT_TRUE(s.FoundObjectIs(cone));
  }
}

TEST_F(Level2Test, PiecesPutTogetherBeforeTheOtherIsTouchedJoinOnlyWhenItIsTaken) {
  LevelPlay s{Placed{2}};
  auto* script = s.Script<GameManager_Lv2>();
  eng::GameObject* kem = s.Find("Kem");
  eng::GameObject* cone = s.Find("Cone");

  // Leaves the cone 0.3 to the right of the scoop, well inside the join distance of 1.5, so the
  // untouched scoop is the only thing that holds the join back.
  s.DragAndDrop(s.At("Cone") + kOnCone, s.At("Kem") + Vec2{0.3f, 0} + kOnCone);
  s.RunFor(0.5);
  EXPECT_FALSE(script->isCombined) << "the scoop has not been touched";
  EXPECT_TRUE(script->Cone_dr->Enabled());

  // Taken before the press to tell which piece moves: had the cone gone to the scoop, its x would
  // have changed by 0.3.
  const Vec2 coneAt = s.At("Cone");
  s.Down(s.At("Kem") + kOnScoop);
  EXPECT_TRUE(script->isCombined) << "taking the scoop joins it to the touched cone";
  ExpectSamePlace(kem, cone);
  EXPECT_NEAR(s.At("Cone").x, coneAt.x, 1e-4) << "the scoop went onto the cone";
  // The scoop's position is read again here because the join has just moved it.
  s.Up(s.At("Kem") + kOnScoop);
  s.RunFor(0.3);
  EXPECT_FALSE(s.Passed());
}

TEST_F(Level2Test, TheHintsTwoStrokesTouchTheConeAndCarryTheScoopOntoIt) {
  LevelPlay s{Placed{2}};
  const auto* hint = s.level->GetComponent<game::SingleLevelController>();
  ASSERT_EQ(hint->hintType, game::HintType::MoveWithFourPoints_2);
  auto at = [](const eng::Ref<eng::GameObject>& anchor) { return anchor->GetTransform().Position().xy(); };
  // The first stroke only has to touch the cone; without that, the second could lay the scoop on
  // it and nothing would join.
  s.DragAndDrop(at(hint->Diem_1_4), at(hint->Diem_2_4));
  EXPECT_TRUE(s.Script<GameManager_Lv2>()->Cone_dr->IsActive()) << "the first stroke touches the cone";
  s.DragAndDrop(at(hint->Diem_3_4), at(hint->DiemDich_4));
  EXPECT_TRUE(s.Script<GameManager_Lv2>()->isCombined) << "the second carries the scoop onto it";
}

TEST_F(Level2Test, AMissingConeIsLoggedAndAMissingScoopSilentlyStopsTheLevel) {
  // A null message marks the piece whose absence must leave no "not found" line at all.
  const std::pair<const char*, const char*> cases[] = {{"Cone", "Cone tranform not found"}, {"Kem", nullptr}};
  for (const auto& [path, message] : cases) {
    SCOPED_TRACE(path);
    LevelPlay s{Placed{2}};
    s.engine->Destroy(s.Find(path));
    eng::log::Capture log;
    // No finger is used, so the script has to check its references in its ordinary frames and not
    // only during a drag.
    s.RunFor(0.2);
    if (message) EXPECT_TRUE(log.Contains(message));
    else EXPECT_FALSE(log.Contains("not found"));
  }
}

// The cone joins the scoop from 1.5 away, the design's distance, and not from further.
TEST_F(Level2Test, TheConeJoinsJustInsideOneAndAHalfUnitsOfTheScoopAndNotJustOutside) {
  // 1.45 lies inside the join distance of 1.5 and 1.55 outside it.
  for (const float gap : {1.45f, 1.55f}) {
    SCOPED_TRACE(gap);
    LevelPlay s{Placed{2}};
    auto* script = s.Script<GameManager_Lv2>();
    // Touches the scoop so that distance alone decides the result.
    s.Tap(s.At("Kem") + kOnScoop);
    const Vec2 scoop = s.At("Kem");
    // Both ends carry the same grip, which cancels out: the cone's origin ends at the scoop's plus
    // (gap, 0).
    s.HoldComingFrom({1, 0}, s.At("Cone") + kOnCone, scoop + Vec2{gap, 0} + kOnCone);
    EXPECT_EQ(script->isCombined, gap < 1.5f);
    if (!script->isCombined) {
      // For the miss, makes sure the cone really stopped 1.55 away, so the test stays close to the
      // limit.
      EXPECT_NEAR((s.At("Cone") - scoop).Length(), gap, 1e-3);
    }
  }
}

}  // namespace
