// Level 35 played through injected pointer events on its real template: the popcorn box made
// whole from its two halves, the red drink the woken sleeper pours and the handkerchief under the
// hat are found in any order, each with a tap, and the level ends once all three are. The hint
// offered next follows what is left to find.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log.h"
#include "game/levels/framework/lifted_drags.h"
#include "game/levels/framework/single_level_controller.h"
#include "game/levels/main/level_35.h"
#include "tests/game/support/game_test.h"
#include "tests/game/support/level_play.h"

namespace {

using eng::Vec2;
using game::GameController_Lv35;
using game::HintType;
using testing_support::LevelPlay;
using testing_support::Visited;

// The halves ride one unit above the finger.
constexpr Vec2 kLift{0, 1};
// He wakes and pours (After1).
constexpr double kWakeTime = 2.0;

class Level35Test : public testing_support::GameTest {
 protected:
  void SetUp() override {
    script = s.Script<GameController_Lv35>();
    ASSERT_NE(script, nullptr);
    hint = s.Root();
    box = s.Find("HopBapRangDay");
    drink = s.Find("CocNuocDo");
    hankie = s.Find("KhanMuiXoa");
    half1At = s.At("NuaHopBapRang_1");
    half2At = s.At("NuaHopBapRang_2");
    boxAt = half2At;
  }
  void JoinTheBox() {
    s.DragAndDrop(half1At, half2At + Vec2{-0.8f, 0} - kLift);
    ASSERT_TRUE(script->isDisplayBapRang);
    boxAt = s.At("HopBapRangDay");
  }
  void FindTheDrink() {
    const Vec2 sleeper = s.At("NhanVatNgu");
    s.Tap(sleeper);
    s.RunFor(kWakeTime);
    ASSERT_TRUE(drink->ActiveSelf());
    s.Tap(s.At("CocNuocDo"));
    ASSERT_TRUE(script->CocNuocIsFound);
    s.RunFor(0.1);
  }
  void FindTheHandkerchief() {
    s.DragAndDrop(s.At("CaiMu"), s.At("DiemDich"));
    s.Tap(s.At("KhanMuiXoa"));
    ASSERT_TRUE(script->CaiKhanIsFound);
    s.RunFor(0.1);
  }

  LevelPlay s{Visited{35}};
  GameController_Lv35* script = nullptr;
  game::SingleLevelController* hint = nullptr;
  eng::GameObject* box = nullptr;
  eng::GameObject* drink = nullptr;
  eng::GameObject* hankie = nullptr;
  Vec2 half1At, half2At, boxAt;
};

// Tests that play the level several times, each on a template of its own.
using Level35Plays = testing_support::GameTest;

TEST_F(Level35Plays, TheThreeFoundInAnyOrderEndTheLevelOnce) {
  const std::vector<std::vector<int>> orders{{0, 1, 2}, {2, 1, 0}, {1, 2, 0}};
  for (const std::vector<int>& order : orders) {
    SCOPED_TRACE(std::to_string(order[0]) + std::to_string(order[1]) + std::to_string(order[2]));
    LevelPlay p{Visited{35}};
    auto* lv = p.Script<GameController_Lv35>();
    const Vec2 h1 = p.At("NuaHopBapRang_1"), h2 = p.At("NuaHopBapRang_2");
    for (std::size_t i = 0; i < order.size(); ++i) {
      const int find = order[i];
      if (find == 0) {
        p.DragAndDrop(h1, h2 + Vec2{-0.8f, 0} - kLift);
        p.Tap(p.At("HopBapRangDay"));
      } else if (find == 1) {
        p.Tap(p.At("NhanVatNgu"));
        p.RunFor(kWakeTime);
        p.Tap(p.At("CocNuocDo"));
      } else {
        p.DragAndDrop(p.At("CaiMu"), p.At("DiemDich"));
        p.Tap(p.At("KhanMuiXoa"));
      }
      EXPECT_EQ(lv->isWin, i + 1 == order.size()) << "the level ends with the third find";
    }
    EXPECT_TRUE(lv->BapRangIsFound && lv->CocNuocIsFound && lv->CaiKhanIsFound);
    EXPECT_TRUE(lv->isWin);
    EXPECT_TRUE(p.targets->Circle_1 && p.targets->Circle_2 && p.targets->Circle_3) << "each find has its ring";
    p.RunFor(4);
    EXPECT_TRUE(p.targets->WinHandedOver());
  }
}

// The whole box stands where the half that was not held lies.
TEST_F(Level35Plays, TheWholeBoxStandsWhereTheHalfNotHeldLies) {
  struct Case {
    const char* held;
    const char* lying;
  };
  for (const Case& c : {Case{"NuaHopBapRang_1", "NuaHopBapRang_2"}, Case{"NuaHopBapRang_2", "NuaHopBapRang_1"}}) {
    SCOPED_TRACE(c.held);
    LevelPlay p{Visited{35}};
    const Vec2 lying = p.At(c.lying);
    const float side = lying.x > p.At(c.held).x ? -1.0f : 1.0f;
    p.Hold(p.At(c.held), lying + Vec2{side * 1.2f, 0} - kLift);
    eng::GameObject* whole = p.Find("HopBapRangDay");
    ASSERT_TRUE(whole->ActiveSelf());
    EXPECT_NEAR((whole->GetTransform().Position().xy() - lying).Length(), 0, 1e-3);
    EXPECT_FALSE(p.Find("NuaHopBapRang_1")->ActiveSelf());
    EXPECT_FALSE(p.Find("NuaHopBapRang_2")->ActiveSelf());
  }
}

// Within 2.0 the halves join while one is held; a little farther they do not.
TEST_F(Level35Test, TheHalvesJoinJustInsideTheirReachAndNotJustOutside) {
  s.HoldComingFrom({-1, 0}, half1At, half2At + Vec2{-2.05f, 0} - kLift);
  EXPECT_FALSE(script->isDisplayBapRang);
  s.MoveTo(half2At + Vec2{-2.05f, 0} - kLift, half2At + Vec2{-1.95f, 0} - kLift, 2);
  EXPECT_TRUE(script->isDisplayBapRang);
}

// Two halves lying within 2.0 of each other, neither held, do not join.
TEST_F(Level35Test, HalvesLyingTogetherWithNeitherHeldDoNotJoin) {
  s.Find("NuaHopBapRang_1")->GetTransform().SetPosition({half2At + Vec2{-1.0f, 0}, 0});
  s.RunFor(0.5);
  EXPECT_FALSE(script->isDisplayBapRang);
  EXPECT_FALSE(box->ActiveSelf());
}

TEST_F(Level35Test, TheHatHidesTheHandkerchiefUntilItIsLifted) {
  s.Tap(s.At("KhanMuiXoa"));
  EXPECT_FALSE(script->CaiKhanIsFound);
  FindTheHandkerchief();
}

TEST_F(Level35Test, TheSleeperWakesOncePoursTheDrinkAndWatchesOn) {
  s.Tap(s.At("NhanVatNgu"));
  EXPECT_TRUE(script->isMadeCocNuoc);
  EXPECT_EQ(script->sleeperAnim->CurrentAnimationName(), "After1");
  EXPECT_FALSE(drink->ActiveSelf());
  s.RunFor(kWakeTime);
  EXPECT_TRUE(drink->ActiveSelf());
  EXPECT_EQ(script->sleeperAnim->CurrentAnimationName(), "After2");
  s.Tap(s.At("NhanVatNgu"));
  s.RunFor(2.5);
  EXPECT_EQ(script->sleeperAnim->CurrentAnimationName(), "After2") << "he stays awake";
}

// The hint offered next: the sleeper once only the box is found, the hat once the box and the
// drink are, and the halves once the handkerchief is found before the box; each hint's gesture
// does its step.
TEST_F(Level35Test, TheBoxFoundFirstOffersTheSleepersTapThenTheHat) {
  const HintType first = hint->hintType;
  ASSERT_EQ(first, HintType::MoveWithFourPoints_2);
  JoinTheBox();
  EXPECT_EQ(hint->hintType, first) << "joined but not found";
  s.Tap(boxAt);
  s.RunFor(0.1);
  ASSERT_EQ(hint->hintType, HintType::Tap);
  s.Tap(hint->DiemTap->GetTransform().Position().xy());
  EXPECT_TRUE(script->isMadeCocNuoc) << "the tap hint wakes him";
  s.RunFor(kWakeTime);
  s.Tap(s.At("CocNuocDo"));
  s.RunFor(0.1);
  ASSERT_EQ(hint->hintType, HintType::MoveWithTwoPoints);
  EXPECT_EQ(hint->DiemDau.Get(), s.Find("CaiMu"));
  s.DragAndDrop(hint->DiemDau->GetTransform().Position().xy(), hint->DiemDich->GetTransform().Position().xy());
  s.Tap(s.At("KhanMuiXoa"));
  EXPECT_TRUE(script->CaiKhanIsFound) << "the hat's hint uncovers the handkerchief";
}

TEST_F(Level35Test, TheHandkerchiefFoundBeforeTheBoxOffersTheHalves) {
  FindTheHandkerchief();
  ASSERT_EQ(hint->hintType, HintType::MoveWithTwoPoints);
  EXPECT_EQ(hint->DiemDau.Get(), s.Find("NuaHopBapRang_1"));
  EXPECT_EQ(hint->DiemDich.Get(), s.Find("NuaHopBapRang_2"));
  s.DragAndDrop(hint->DiemDau->GetTransform().Position().xy(), hint->DiemDich->GetTransform().Position().xy());
  EXPECT_TRUE(script->isDisplayBapRang) << "the halves' hint joins them";
}

TEST_F(Level35Test, TheDrinkFoundFirstLeavesTheHintAsItWas) {
  const HintType first = hint->hintType;
  FindTheDrink();
  s.RunFor(0.5);
  EXPECT_EQ(hint->hintType, first);
  EXPECT_FALSE(script->hint1 || script->hint2 || script->hint3);
}

TEST_F(Level35Test, TheFirstHintsStrokesJoinTheBoxAndLiftTheHat) {
  auto at = [](const eng::Ref<eng::GameObject>& anchor) { return anchor->GetTransform().Position().xy(); };
  s.DragAndDrop(at(hint->Diem_1_4), at(hint->Diem_2_4));
  EXPECT_TRUE(script->isDisplayBapRang);
  s.DragAndDrop(at(hint->Diem_3_4), at(hint->DiemDich_4));
  s.Tap(s.At("KhanMuiXoa"));
  EXPECT_TRUE(script->CaiKhanIsFound);
}

using Level35References = testing_support::GameTest;

TEST_F(Level35References, AMissingReferenceIsLoggedByName) {
  struct Case {
    eng::Ref<eng::GameObject> GameController_Lv35::*ref;
    const char* line;
  };
  const Case cases[] = {{&GameController_Lv35::NuaHopBapRang_1, "NuaHopBapRang_1 not found"},
                        {&GameController_Lv35::CocNuocDo, "CocNuocDo not found"},
                        {&GameController_Lv35::KhanMuiXoa, "KhanMuiXoa not found"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    LevelPlay p{Visited{35}};
    auto* lv = p.Script<GameController_Lv35>();
    (lv->*c.ref).Reset();
    eng::log::Capture log;
    p.RunFor(0.1);
    EXPECT_TRUE(log.Contains(c.line));
  }
}

}  // namespace
