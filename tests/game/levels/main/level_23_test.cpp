// Level 23 played through injected pointer events on its real template: the sale tag carried to
// within 1.7 of the truck sits on its roof, the truck drives to the child, the child jumps and
// then hops for joy, and the cake left on the pavement passes the level when tapped. The truck
// rolls sideways only, and the slice in the bakery window jumps back when let go.
#include <gtest/gtest.h>

#include "game/levels/framework/single_level_controller.h"
#include "game/levels/main/level_23.h"
#include "game/levels/main/level_23_cake.h"
#include "tests/game/support/game_test.h"
#include "tests/game/support/level_play.h"

namespace {

using eng::Vec2;
using game::Sale;
using testing_support::LevelPlay;
using testing_support::Visited;

class Level23Test : public testing_support::GameTest {
 protected:
  void SetUp() override {
    script = s.Script<Sale>();
    ASSERT_NE(script, nullptr);
    sign = s.Find("Sign");
    truck = s.Find("Truck");
    cake = s.Find("Banh_Can_Do");
  }
  Vec2 SignAt() const { return sign->GetTransform().Position().xy(); }
  std::string ChildPlays() const { return script->AnimChild->CurrentAnimationName(); }

  LevelPlay s{Visited{23}};
  Sale* script = nullptr;
  eng::GameObject* sign = nullptr;
  eng::GameObject* truck = nullptr;
  eng::GameObject* cake = nullptr;
};

TEST_F(Level23Test, TheTagOnTheTruckSendsItToTheChildAndTheCakeLeftThereWins) {
  const Vec2 truckAt = s.At("Truck");
  s.Hold(SignAt(), truckAt);
  ASSERT_TRUE(script->iscombined);
  EXPECT_EQ(sign->Parent(), truck) << "the tag rides on the truck";
  EXPECT_NEAR((SignAt() - s.At("Truck/Point")).Length(), 0, 1e-3);
  EXPECT_FALSE(script->truck_drag->Enabled());
  s.Up(truckAt);

  s.RunFor(Sale::kDriveTime + 0.05);
  EXPECT_NEAR(s.At("Truck").x, Sale::kTruckStopX, 1e-3);
  EXPECT_NEAR(s.At("Truck").y, truckAt.y, 1e-4);
  EXPECT_EQ(ChildPlays(), "After1");
  EXPECT_FALSE(cake->ActiveSelf());
  s.RunFor(1.0);
  EXPECT_EQ(ChildPlays(), "After2");
  ASSERT_TRUE(cake->ActiveSelf());
  EXPECT_FALSE(s.Passed());

  s.Tap(cake->GetTransform().Position().xy());
  EXPECT_TRUE(script->m_isWin);
  s.RunFor(0.6);  // the ring fills
  EXPECT_TRUE(s.Passed());
  EXPECT_TRUE(s.FoundObjectIs(cake));
  EXPECT_EQ(ChildPlays(), "") << "the child stops when the cake is found";
  s.RunFor(0.3);
  s.Tap(SignAt());
  s.RunFor(1);
  EXPECT_EQ(s.sfx.Count("found"), 1) << "nothing passes it twice";
}

// The tag joins from within 1.7 of the truck's origin, and not from a little farther.
TEST_F(Level23Test, TheTagJoinsJustInsideTheReachOfTheTruckAndNotJustOutside) {
  const Vec2 truckAt = s.At("Truck");
  s.HoldComingFrom({0, -1}, SignAt(), truckAt + Vec2{0, -1.75f});
  EXPECT_FALSE(script->iscombined);
  s.MoveTo(truckAt + Vec2{0, -1.75f}, truckAt + Vec2{0, -1.65f}, 2);
  EXPECT_TRUE(script->iscombined);
}

TEST_F(Level23Test, TheTruckRollsSidewaysOnlyAndNeverFetchesTheTagItself) {
  const Vec2 truckAt = s.At("Truck");
  const Vec2 signAt = SignAt();
  // Dragged down and across to the tag's side: it keeps its height, and the tag, never pressed,
  // does not join even where the truck passes over it.
  s.DragAndDrop(truckAt, {signAt.x, signAt.y});
  EXPECT_NEAR(s.At("Truck").y, truckAt.y, 1e-4);
  EXPECT_NEAR(s.At("Truck").x, signAt.x, 1e-3);
  s.RunFor(0.2);
  EXPECT_FALSE(script->isClick);
  EXPECT_FALSE(script->iscombined);
}

// The template's Point sits 2.1 above the truck's origin; a template with Point within the join
// distance must still drive the truck once, not restart the drive every frame.
TEST_F(Level23Test, ATagThatStaysWithinReachOnTheTruckDrivesItOnlyOnce) {
  script->Point->GetTransform().SetLocalPosition({0, 1.0f, 0});
  s.Hold(SignAt(), s.At("Truck"));
  ASSERT_TRUE(script->iscombined);
  s.RunFor(Sale::kDriveTime + 0.05);
  EXPECT_NEAR(s.At("Truck").x, Sale::kTruckStopX, 1e-3) << "one drive of 1.5 s arrives on time";
  s.RunFor(1.0);
  EXPECT_TRUE(cake->ActiveSelf());
}

TEST_F(Level23Test, TheSliceInTheWindowFollowsTheFingerAndJumpsBackWhenLetGo) {
  eng::GameObject* slice = s.Find("WindowCake");
  const eng::Vec3 home = slice->GetTransform().Position();
  s.Hold(home.xy(), {0, -3});
  EXPECT_NEAR((s.At("WindowCake") - Vec2{0, -3}).Length(), 0, 1e-3);
  s.Up({0, -3});
  EXPECT_EQ(slice->GetTransform().Position(), (eng::Vec3{home.x, home.y, game::Cake::kWindowDepth}));
  EXPECT_FALSE(s.Passed());
}

TEST_F(Level23Test, TheHintsCarryPutsTheTagOnTheTruck) {
  const auto* hint = s.Root();
  ASSERT_EQ(hint->hintType, game::HintType::MoveWithTwoPoints);
  s.DragAndDrop(hint->DiemDau->GetTransform().Position().xy(), hint->DiemDich->GetTransform().Position().xy());
  EXPECT_TRUE(script->iscombined);
}

}  // namespace
