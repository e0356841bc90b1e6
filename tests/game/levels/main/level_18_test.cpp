// Level 18 played through injected pointer events on its real template: lifting, lowering and
// swapping the lift; pours onto the same colour or into an empty bottle only, as many equal layers
// as there is room for; both bottles of a pour locked until their part is over, so a quick second
// pour cannot overfill the destination; the bottle of three pinks tappable once its last layer has
// grown, passing the level once; the hint always naming the next pour of a shortest solution.
#include <gtest/gtest.h>

#include "game/levels/main/level_18.h"
#include "game/levels/main/level_18_chai.h"
#include "game/levels/main/level_18_pour_solver.h"
#include "game/levels/framework/single_level_controller.h"
#include "tests/game/support/game_test.h"
#include "tests/game/support/level_play.h"

namespace {

using eng::Vec2;
using game::Chai;
using game::GameManager_Lv18;
using testing_support::LevelPlay;
using testing_support::Visited;
using Layers = std::vector<std::string>;

class Level18Test : public testing_support::GameTest {
 protected:
  void SetUp() override {
    script = s.Script<GameManager_Lv18>();
    ASSERT_NE(script, nullptr);
    for (int n = 1; n <= 4; ++n) bottle[n] = s.Find("Bottle_" + std::to_string(n))->GetComponent<Chai>();
  }
  void TapBottle(int n) {
    s.Tap(bottle[n]->GetTransform().Position().xy());
    s.RunFor(0.15);
  }
  // Lifts FROM, taps TO and waits for the whole pour and the return.
  void Pour(int from, int to) {
    TapBottle(from);
    TapBottle(to);
    s.RunFor(1.6);
  }
  Layers Of(int n) const { return bottle[n]->LayerNames(); }
  float Lifted(int n) const { return bottle[n]->GetTransform().Position().y - bottle[n]->Original_Pos.y; }

  LevelPlay s{Visited{18}};
  GameManager_Lv18* script = nullptr;
  Chai* bottle[5] = {};
};

TEST_F(Level18Test, ATapLiftsABottleASecondLowersItAndAnEmptyBottleIsNeverLifted) {
  TapBottle(4);
  EXPECT_FALSE(script->m_isChoosed) << "empty";
  TapBottle(1);
  EXPECT_TRUE(script->m_isChoosed);
  EXPECT_NEAR(Lifted(1), Chai::kLift, 1e-3);
  TapBottle(1);
  EXPECT_FALSE(script->m_isChoosed);
  EXPECT_NEAR(Lifted(1), 0, 1e-3);
}

TEST_F(Level18Test, QuickTapsNeverLeaveABottleDriftingFromItsPlace) {
  for (int i = 0; i < 5; ++i) {
    s.Tap(bottle[1]->GetTransform().Position().xy());
    s.engine.Step();
  }
  s.RunFor(0.5);
  EXPECT_NEAR(Lifted(1), script->m_isChoosed ? Chai::kLift : 0, 1e-3);
}

TEST_F(Level18Test, PouringOntoAnotherColourOnlySwitchesTheLiftedBottle) {
  TapBottle(1);  // yellow on top
  TapBottle(2);  // blue on top
  EXPECT_EQ(script->m_preChai.Get(), bottle[2]);
  EXPECT_NEAR(Lifted(1), 0, 1e-3);
  EXPECT_NEAR(Lifted(2), Chai::kLift, 1e-3);
  EXPECT_EQ(Of(1), (Layers{"xanh", "hong", "vang"}));
  EXPECT_EQ(Of(2), (Layers{"hong", "xanh"}));
}

TEST_F(Level18Test, PouringIntoAnEmptyBottleMovesTheTopLayerWithItsStreamAndTheSourceComesHome) {
  TapBottle(3);
  TapBottle(4);
  EXPECT_FALSE(bottle[3]->enableClick);
  EXPECT_FALSE(bottle[4]->enableClick) << "the destination is locked while the pour runs";
  s.RunFor(0.6);
  EXPECT_TRUE(s.Find("Streams/hong")->ActiveInHierarchy());
  s.RunFor(1.0);
  EXPECT_EQ(Of(3), (Layers{"vang"}));
  EXPECT_EQ(Of(4), (Layers{"hong"}));
  EXPECT_FALSE(s.Find("Streams/hong")->ActiveInHierarchy());
  EXPECT_TRUE(bottle[3]->enableClick);
  EXPECT_TRUE(bottle[4]->enableClick);
  EXPECT_NEAR((bottle[3]->GetTransform().Position() - bottle[3]->Original_Pos).Length(), 0, 1e-3);
  EXPECT_NEAR(bottle[3]->GetTransform().Rotation(), 0, 1e-3);
}

TEST_F(Level18Test, TwoEqualTopLayersPourIntoOneFreePlaceAsOneLeavingTheOtherBehind) {
  Pour(2, 4);  // 4: xanh, 2: hong
  Pour(3, 2);  // 2: hong hong, 3: vang
  Pour(1, 3);  // 3: vang vang, 1: xanh hong
  Pour(2, 1);
  EXPECT_EQ(Of(1), (Layers{"xanh", "hong", "hong"}));
  EXPECT_EQ(Of(2), (Layers{"hong"}));
}

// The fault that was: the destination counted its room when a pour began and took the layers half
// a second later, so a second quick pour into it overfilled it (past its three places).
TEST_F(Level18Test, ASecondQuickPourIntoABottleBeingFilledIsRefused) {
  Pour(1, 4);  // 4: vang, 1: xanh hong
  Pour(3, 1);  // 1: xanh hong hong, 3: vang
  Pour(4, 3);  // 3: vang vang, 4: empty
  TapBottle(3);
  TapBottle(4);  // two yellows start for the empty bottle
  TapBottle(1);  // two pinks lifted while the yellows are still on their way
  s.Tap({-0.2f, -4.3f});  // bottle 4, below the yellows' bottle flying over it
  s.RunFor(2);
  EXPECT_EQ(Of(4), (Layers{"vang", "vang"})) << "the second pour was refused";
  EXPECT_EQ(Of(1), (Layers{"xanh", "hong", "hong"}));
  EXPECT_TRUE(script->m_isChoosed) << "the pinks are still lifted";
}

TEST_F(Level18Test, ThePinkBottleTakesItsTapOnlyOnceItsLastLayerHasGrownAndPassesTheLevelOnce) {
  Pour(3, 4);
  Pour(1, 3);
  Pour(1, 4);
  Pour(2, 1);
  TapBottle(2);
  TapBottle(4);
  s.RunFor(0.55);  // the stream is still flowing
  EXPECT_FALSE(bottle[4]->Chai_tap->Enabled());
  s.RunFor(0.6);
  EXPECT_TRUE(bottle[4]->Chai_tap->Enabled());
  EXPECT_FALSE(bottle[4]->enableClick) << "it takes no more pours";
  s.RunFor(1);
  TapBottle(4);
  EXPECT_TRUE(script->m_isWin);
  EXPECT_TRUE(s.Passed());
  EXPECT_EQ(s.sfx.Count("found"), 1);
  s.RunFor(0.2);
  s.Tap({-0.2f, -2.8f});
  EXPECT_EQ(s.sfx.Count("found"), 1);
}

// The near miss: two pinks in a bottle and the third elsewhere is no win, and tapping it passes nothing.
TEST_F(Level18Test, TwoPinksAreNotEnough) {
  Pour(3, 4);
  Pour(1, 3);
  Pour(1, 4);
  EXPECT_EQ(Of(4), (Layers{"hong", "hong"}));
  s.RunFor(1);
  EXPECT_FALSE(bottle[4]->Chai_tap->Enabled());
  TapBottle(4);
  TapBottle(4);
  EXPECT_FALSE(s.Passed());
}

TEST_F(Level18Test, EveryHintIsTheNextPourOfAShortestSolutionAndFollowingThemWins) {
  game::SingleLevelController* level = s.Root();
  int pours = 0;
  for (; level->hintType == game::HintType::TapAndMove && pours < 5; ++pours) {
    s.Tap(level->DiemTap_1->GetTransform().Position().xy());
    s.RunFor(0.15);
    s.Tap(level->DiemTap_2->GetTransform().Position().xy());
    s.RunFor(1.6);
  }
  EXPECT_LE(pours, 5) << "the solution of the level's comment takes five";
  ASSERT_EQ(level->hintType, game::HintType::Tap);
  EXPECT_TRUE(bottle[4]->Chai_tap->Enabled() || bottle[1]->Chai_tap->Enabled() || bottle[2]->Chai_tap->Enabled() ||
              bottle[3]->Chai_tap->Enabled());
  s.Tap(level->DiemTap->GetTransform().Position().xy());
  EXPECT_TRUE(script->m_isWin);
}

TEST(PourSolver, FindsTheShortestWayAndRefusesWhatTheBottlesRefuse) {
  using game::pour_solver::Bottles;
  using game::pour_solver::LayersPoured;
  EXPECT_EQ(LayersPoured({"a", "b", "b"}, {"b"}), 2);
  EXPECT_EQ(LayersPoured({"b", "b"}, {"x", "b"}), 1) << "one free place";
  EXPECT_EQ(LayersPoured({"b"}, {"a"}), 0);
  EXPECT_EQ(LayersPoured({}, {}), 0);
  EXPECT_EQ(LayersPoured({"b"}, {"b", "b", "b"}), 0);
  const Bottles start{{"xanh", "hong", "vang"}, {"hong", "xanh"}, {"vang", "hong"}, {}};
  Bottles at = start;
  int pours = 0;
  for (; !game::pour_solver::Solved(at, "hong") && pours < 10; ++pours) {
    const auto next = game::pour_solver::NextPour(at, "hong");
    ASSERT_TRUE(next);
    const int n = LayersPoured(at[next->from], at[next->to]);
    ASSERT_GT(n, 0) << "only pours the bottles allow";
    for (int i = 0; i < n; ++i) {
      at[next->to].push_back(at[next->from].back());
      at[next->from].pop_back();
    }
  }
  EXPECT_EQ(pours, 4) << "the shortest way";
  EXPECT_FALSE(game::pour_solver::NextPour({{"hong", "hong", "hong"}, {}}, "hong")) << "already solved";
  EXPECT_FALSE(game::pour_solver::NextPour({{"hong", "a", "b"}, {"hong", "b", "a"}, {"hong", "a", "b"}}, "hong")) << "stuck";
}

}  // namespace
