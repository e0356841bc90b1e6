// Level 40 played through injected pointer events on its real template: the next button pages
// round the five profiles, the match button only brings an answer on the first four, and matched,
// the girl brings the heart and passes when her card is tapped.
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "game/levels/framework/single_level_controller.h"
#include "game/levels/main/level_40.h"
#include "tests/game/support/game_test.h"
#include "tests/game/support/level_play.h"

namespace {

using eng::Vec2;
using game::GameController_Lv40;
using testing_support::LevelPlay;
using testing_support::Placed;

class Level40Test : public testing_support::GameTest {
 protected:
  void SetUp() override {
    script = s.Script<GameController_Lv40>();
    ASSERT_NE(script, nullptr);
    girl = s.Find("Anh_5");
    heart = s.Find("TraiTim");
  }
  void Next(int times = 1) {
    for (int i = 0; i < times; ++i) s.Tap(s.At("Next_Button"));
  }
  void Match() { s.Tap(s.At("Match_Button")); }
  int ShownProfiles() const {
    int shown = 0;
    for (const auto& p : script->Anh) shown += p->ActiveSelf();
    return shown;
  }

  LevelPlay s{Placed{40}};
  GameController_Lv40* script = nullptr;
  eng::GameObject* girl = nullptr;
  eng::GameObject* heart = nullptr;
};

TEST_F(Level40Test, TheGirlMatchedBringsTheHeartAndHerCardPasses) {
  Next(4);
  ASSERT_TRUE(girl->ActiveSelf());
  Match();
  EXPECT_TRUE(heart->ActiveSelf());
  EXPECT_TRUE(script->traiTimIsAppear);
  EXPECT_FALSE(s.Passed());
  const Vec2 at = s.At("Anh_5");
  s.Tap(at);
  EXPECT_TRUE(s.Passed());
  EXPECT_TRUE(s.FoundObjectIs(girl));
  s.RunFor(0.3);
  s.Tap(at);
  s.RunFor(1);
  EXPECT_EQ(s.sfx.Count("found"), 1) << "nothing passes it twice";
}

TEST_F(Level40Test, TheNextButtonPagesRoundTheFiveProfiles) {
  for (int expected : {1, 2, 3, 4, 0, 1}) {
    Next();
    EXPECT_EQ(script->currentAnh, expected);
    EXPECT_TRUE(script->Anh[expected]->ActiveSelf());
    EXPECT_EQ(ShownProfiles(), 1);
  }
}

// The first four only answer the match, each with its own bubble, and the girl stays untouchable.
TEST_F(Level40Test, AMatchOnTheFirstFourOnlyShowsTheirAnswer) {
  for (int profile = 0; profile < GameController_Lv40::kGirl; ++profile) {
    SCOPED_TRACE(profile);
    eng::GameObject* answer = script->Anh[profile]->Find("Answer");
    EXPECT_FALSE(answer->ActiveSelf());
    Match();
    EXPECT_TRUE(answer->ActiveSelf());
    EXPECT_FALSE(heart->ActiveSelf());
    Next();
  }
  EXPECT_FALSE(script->traiTimIsAppear);
}

// The near miss: the girl's card tapped without the match does nothing.
TEST_F(Level40Test, TheGirlUnmatchedDoesNotPass) {
  Next(4);
  s.Tap(s.At("Anh_5"));
  s.RunFor(0.5);
  EXPECT_FALSE(s.Passed());
  EXPECT_FALSE(heart->ActiveSelf());
}

TEST_F(Level40Test, TheGirlStaysWinnableAfterPagingOnAndBackToHer) {
  Next(4);
  Match();
  Next();
  EXPECT_FALSE(girl->ActiveSelf());
  EXPECT_TRUE(heart->ActiveSelf()) << "the heart stays";
  s.Tap(s.At("Anh_5"));
  EXPECT_FALSE(s.Passed()) << "she is not shown";
  Next(4);
  s.Tap(s.At("Anh_5"));
  EXPECT_TRUE(s.Passed());
}

TEST_F(Level40Test, EachStepsHintSolvesIt) {
  game::SingleLevelController* hint = s.Root();
  for (int i = 0; i < 4; ++i) {
    ASSERT_EQ(hint->hintType, game::HintType::Tap);
    ASSERT_EQ(hint->DiemTap.Get(), s.Find("Next_Button"));
    s.Tap(hint->DiemTap->GetTransform().Position().xy());
  }
  ASSERT_TRUE(girl->ActiveSelf());
  ASSERT_EQ(hint->DiemTap.Get(), s.Find("Match_Button")) << "offered again for the match";
  s.Tap(hint->DiemTap->GetTransform().Position().xy());
  EXPECT_TRUE(heart->ActiveSelf());
}

using Level40References = testing_support::GameTest;

TEST_F(Level40References, AMissingHeartIsLoggedByName) {
  LevelPlay p{Placed{40}};
  p.Script<GameController_Lv40>()->TraiTim.Reset();
  eng::log::Capture log;
  p.RunFor(0.1);
  EXPECT_TRUE(log.Contains("TraiTim not found"));
}

}  // namespace
