// Level 4, played through injected pointer events on its real template: the noodles settle in the
// hat only once the hat has been touched, whichever of the two is carried, and a tap on the dish
// finds it.
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/physics/colliders.h"
#include "game/levels/framework/single_level_controller.h"
#include "game/levels/main/level_04.h"
#include "tests/game/support/game_test.h"
#include "tests/game/support/level_play.h"

namespace {

using eng::Vec2;
using testing_support::LevelPlay;
using testing_support::Placed;
using testing_support::kLift;
using game::GameManager_Lv4;

constexpr Vec2 kOnNoodles{0, 0.8f};  // the heap, above the noodles' origin
constexpr Vec2 kOnCrown{0, -0.8f};   // the hat's crown, below its opening

// The tolerance applies to x and y separately, not to the straight distance between the points.
void ExpectNear(Vec2 actual, Vec2 expected, float tolerance, const char* what) {
  EXPECT_NEAR(actual.x, expected.x, tolerance) << what;
  EXPECT_NEAR(actual.y, expected.y, tolerance) << what;
}

// The noodles are in the hat and the script has made the dish.
void ExpectServed(const LevelPlay& s, const GameManager_Lv4& script, eng::GameObject* noodle, eng::GameObject* pos) {
  // Both callers come here with the finger still down, so the last check also says that settling
  // the noodles does not pass the level by itself.
  EXPECT_TRUE(script.Noodle_dr->Iscompleted());
  // A held hat shrinks back from its press, which lowers its opening a little.
  ExpectNear(noodle->GetTransform().Position().xy(), pos->GetTransform().Position().xy(), 0.1f, "on the opening");
  // The script swaps the controls at the join: both drags go off, so the dish stays whole, and
  // both taps come on, so the hat and the noodles can each take the final tap.
  EXPECT_FALSE(script.Noodle_dr->Enabled());
  EXPECT_FALSE(script.Hat_dr->Enabled());
  EXPECT_TRUE(script.Noodle_tap->Enabled());
  EXPECT_TRUE(script.Hat_tap->Enabled());
  EXPECT_EQ(noodle->GetComponent<eng::BoxCollider>()->size, GameManager_Lv4::kServedTapSize);
  EXPECT_FALSE(s.Passed());
}

using Level4Test = testing_support::GameTest;

// Puts the noodles in place first and touches the hat last, so the hat's press alone has to
// complete the dish.
TEST_F(Level4Test, NoodlesLeftInTheHatWaitForTheHatToBeTouched) {
  LevelPlay s{Placed{4}};
  auto* script = s.Script<GameManager_Lv4>();
  eng::GameObject* noodle = s.Find("Noodle");
  eng::GameObject* hat = s.Find("Hat");
  eng::GameObject* pos = s.Find("Hat/Pos");
  EXPECT_EQ(s.GoalPicture(), "lv4_hat_noodles");

  s.Tap(s.At("Noodle") + kOnNoodles);
  s.RunFor(0.5);
  EXPECT_FALSE(s.Passed()) << "a tap before the join does nothing";

  // The noodles ride kLift above the finger wherever they were gripped, so the target leaves out
  // kOnNoodles and only takes the lift off. A finger kLift below the opening puts their origin
  // right on it.
  s.DragAndDrop(s.At("Noodle") + kOnNoodles, s.At("Hat/Pos") - Vec2{0, kLift});
  s.RunFor(0.5);
  ExpectNear(s.At("Noodle"), s.At("Hat/Pos"), 0.01f, "dropped on the opening");
  EXPECT_FALSE(script->Noodle_dr->Iscompleted()) << "the hat has not been touched";

  // Nothing is moved by this press; it only supplies the missing touch, and the dish must be ready
  // when it returns.
  s.Down(s.At("Hat") + kOnCrown);
  ExpectServed(s, *script, noodle, pos);
  s.RunFor(0.3);
  // The noodles become the parent, not the hat, which is why they are also the object found at the
  // end.
  EXPECT_EQ(hat->Parent(), noodle) << "the hat goes with the noodles";
  // A press enlarges the hat, and the join comes during that press, so the scale could stay too
  // large if the effect were cut off halfway.
  EXPECT_NEAR(hat->GetTransform().LocalScale().x, 1, 1e-3) << "not left enlarged by the press";
  s.Up(hat->GetTransform().Position().xy() + kOnCrown);
  s.RunFor(0.3);
  EXPECT_FALSE(s.Passed()) << "letting go is not the tap";

  // This tap is on the hat's crown, while the next test taps the noodles; both must report the
  // noodles as found.
  s.Tap(hat->GetTransform().Position().xy() + kOnCrown);
  EXPECT_TRUE(script->m_isWin);
  EXPECT_TRUE(s.Passed());
  EXPECT_TRUE(s.FoundObjectIs(noodle));
}

// The earlier test had the hat touched last. Here the still piece is touched first and the other
// carried to it, so the join has to happen during the drag, in either direction.
TEST_F(Level4Test, NoodlesCarriedToTheTouchedHatOrTheHatCarriedUnderThemSettleWhileHeld) {
  struct Route {
    const char* name;
    // True carries the noodles to the hat, false carries the hat under the noodles.
    bool carryNoodles;
  };
  for (const Route route : {Route{"noodles to the hat", true}, Route{"hat under the noodles", false}}) {
    SCOPED_TRACE(route.name);
    LevelPlay s{Placed{4}};
    auto* script = s.Script<GameManager_Lv4>();
    eng::GameObject* noodle = s.Find("Noodle");
    eng::GameObject* hat = s.Find("Hat");
    eng::GameObject* pos = s.Find("Hat/Pos");
    const Vec2 table{-1.9f, -4.07f};  // a finger here puts the hat on the table

    if (route.carryNoodles) {
      // Moving the hat to the table also counts as touching it, so no separate tap is needed
      // before the noodles arrive.
      s.DragAndDrop(s.At("Hat"), table);
      s.Hold(s.At("Noodle") + kOnNoodles, s.At("Hat/Pos") - Vec2{0, kLift});
    } else {
      s.Tap(s.At("Noodle") + kOnNoodles);
      // Works back from the opening to the finger: the opening's offset from the hat is taken off
      // the noodles' position, then the lift. If the opening were 1 above the hat's origin, the
      // hat would have to stop 1 below the noodles and the finger kLift below that.
      const Vec2 underNoodles = s.At("Noodle") - (s.At("Hat/Pos") - s.At("Hat")) - Vec2{0, kLift};
      s.Hold(s.At("Hat") + Vec2{0, 0.3f}, underNoodles);
    }
    // Ends the test at once if the noodles did not settle, as the checks after it all assume a
    // finished dish.
    ASSERT_TRUE(script->Noodle_dr->Iscompleted()) << "settled while still held";
    ExpectServed(s, *script, noodle, pos);
    s.Up(pos->GetTransform().Position().xy());
    s.RunFor(0.5);
    EXPECT_EQ(hat->Parent(), noodle);
    EXPECT_NEAR(hat->GetTransform().LocalScale().x, 1, 1e-3);
    EXPECT_FALSE(s.Passed());

    // The noodles may have moved with the hat, so the tap point is worked out from where they are
    // now.
    s.Tap(noodle->GetTransform().Position().xy() + kOnNoodles);
    EXPECT_TRUE(s.Passed());
    EXPECT_TRUE(s.FoundObjectIs(noodle));
  }
}

TEST_F(Level4Test, TheHintsTwoGesturesPutTheHatOnTheTableAndTheNoodlesInIt) {
  LevelPlay s{Placed{4}};
  const auto* hint = s.level->GetComponent<game::SingleLevelController>();
  ASSERT_EQ(hint->hintType, game::HintType::MoveWithFourPoints_2);
  auto at = [](const eng::Ref<eng::GameObject>& anchor) { return anchor->GetTransform().Position().xy(); };
  // The first stroke brings the hat to the table and touches it in doing so; the second relies on
  // both, as the noodles would not settle in an untouched hat.
  s.DragAndDrop(at(hint->Diem_1_4), at(hint->Diem_2_4));
  s.DragAndDrop(at(hint->Diem_3_4), at(hint->DiemDich_4));
  EXPECT_TRUE(s.Script<GameManager_Lv4>()->Noodle_dr->Iscompleted());
}

TEST_F(Level4Test, AMissingOpeningOrNoodlesIsLoggedAndTheLevelStops) {
  // The log gives the reference's own name and not its path, so the missing "Hat/Pos" is reported
  // as "Pos".
  const std::pair<const char*, const char*> cases[] = {{"Hat/Pos", "Pos not found"}, {"Noodle", "Noodle not found"}};
  for (const auto& [path, message] : cases) {
    SCOPED_TRACE(path);
    LevelPlay s{Placed{4}};
    s.engine->Destroy(s.Find(path));
    eng::log::Capture log;
    // Idle frames suffice: the script looks for its objects before any finger comes down.
    s.RunFor(0.2);
    EXPECT_TRUE(log.Contains(message));
  }
}

// The noodles settle in the hat from 1.5 of its opening, the design's distance, and not from further.
TEST_F(Level4Test, TheNoodlesSettleJustInsideOneAndAHalfUnitsOfTheOpeningAndNotJustOutside) {
  // The same gaps as for the cone and the bills, but measured from the noodles' origin to the
  // hat's opening and not to the hat itself.
  for (const float gap : {1.45f, 1.55f}) {
    SCOPED_TRACE(gap);
    LevelPlay s{Placed{4}};
    auto* script = s.Script<GameManager_Lv4>();
    s.Tap(s.At("Hat") + kOnCrown);
    // Read after the tap, because a pressed hat changes size and its opening shifts with it.
    const Vec2 opening = s.At("Hat/Pos");
    // The finger stays kLift below the opening's height, so the noodles end level with it and
    // exactly gap to the right.
    s.HoldComingFrom({1, 0}, s.At("Noodle") + kOnNoodles, opening + Vec2{gap, -kLift});
    EXPECT_EQ(script->Noodle_dr->Iscompleted(), gap < 1.5f);
    if (!script->Noodle_dr->Iscompleted()) {
      // When the noodles do not settle, they must be found 1.55 from the opening, which shows that
      // the drag brought them as near as intended.
      EXPECT_NEAR((s.At("Noodle") - opening).Length(), gap, 1e-3);
    }
  }
}

}  // namespace
