// Level 22 played through injected pointer events on its real template: the sun brought within
// 3.5 of the snowman stays over him, he melts 2 s later and only then can the diamond be lifted;
// set within 1.0 of the ring's setting it stays there, and a tap on the ring passes the level.
// Once the diamond is free the hint is offered again, for the diamond.
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "game/levels/framework/single_level_controller.h"
#include "game/levels/main/level_22.h"
#include "tests/game/support/game_test.h"
#include "tests/game/support/level_play.h"

namespace {

using eng::Vec2;
using game::GameManager_Lv22;
using testing_support::kLift;
using testing_support::LevelPlay;
using testing_support::Visited;

class Level22Test : public testing_support::GameTest {
 protected:
  void SetUp() override {
    script = s.Script<GameManager_Lv22>();
    ASSERT_NE(script, nullptr);
    sun = s.Find("Sun");
    diamond = s.Find("Diamond");
    ring = s.Find("Ring");
    snowman = s.At("SnowMan");
  }
  std::string SnowmanPlays() const { return script->AnimSnowMan->CurrentAnimationName(); }
  // Brings the sun down beside the snowman and lets go.
  void BringTheSun() { s.DragAndDrop(s.At("Sun"), snowman + Vec2{1.0f, 2.0f}); }
  // The melt: 2 s of sunshine and his melting animation.
  void WaitForTheMelt() { s.RunFor(GameManager_Lv22::kMeltDelay + 1.7); }
  // Carries the diamond so that it rides just at TO.
  void CarryTheDiamondTo(Vec2 to) { s.Hold(DiamondAt(), to - Vec2{0, kLift}); }
  Vec2 Setting() const { return s.At("Ring/Pos_1"); }
  Vec2 DiamondAt() const { return diamond->GetTransform().Position().xy(); }

  LevelPlay s{Visited{22}};
  GameManager_Lv22* script = nullptr;
  eng::GameObject* sun = nullptr;
  eng::GameObject* diamond = nullptr;
  eng::GameObject* ring = nullptr;
  Vec2 snowman;
};

TEST_F(Level22Test, TheSunMeltsTheSnowmanAndTheDiamondSetInTheRingWinsWhenTheRingIsTapped) {
  BringTheSun();
  ASSERT_TRUE(script->isMelting);
  EXPECT_NEAR((s.At("Sun") - s.At("Pos")).Length(), 0, 1e-3) << "the sun stays over him";
  EXPECT_FALSE(script->m_dr->Enabled());
  EXPECT_FALSE(script->Sun_Col->Enabled());
  WaitForTheMelt();
  EXPECT_EQ(SnowmanPlays(), "After2");
  ASSERT_TRUE(script->Diamond_Col->Enabled());

  CarryTheDiamondTo(Setting());
  ASSERT_TRUE(script->isCompleted);
  EXPECT_EQ(diamond->Parent(), ring);
  EXPECT_NEAR((DiamondAt() - Setting()).Length(), 0, 1e-3);
  EXPECT_FALSE(script->Diamond_Col->Enabled());
  s.Up(Setting() - Vec2{0, kLift});
  EXPECT_FALSE(s.Passed());

  const Vec2 ringAt = s.At("Ring");
  s.Tap(ringAt + Vec2{0, -0.4f});
  EXPECT_TRUE(script->m_isWin);
  EXPECT_TRUE(s.Passed());
  EXPECT_TRUE(s.FoundObjectIs(ring));
  s.RunFor(0.3);
  s.Tap(ringAt);
  s.RunFor(1);
  EXPECT_EQ(s.sfx.Count("found"), 1) << "nothing passes it twice";
}

// The sun melts him from within 3.5 of his middle, and not from a little farther.
TEST_F(Level22Test, TheSunMeltsHimJustInsideItsReachAndNotJustOutside) {
  s.HoldComingFrom({1, 0}, s.At("Sun"), snowman + Vec2{3.55f, 0});
  EXPECT_FALSE(script->isMelting);
  s.MoveTo(snowman + Vec2{3.55f, 0}, snowman + Vec2{3.45f, 0}, 2);
  EXPECT_TRUE(script->isMelting);
}

TEST_F(Level22Test, TheDiamondCannotBeLiftedUntilHeHasMelted) {
  const Vec2 home = DiamondAt();
  BringTheSun();
  s.RunFor(GameManager_Lv22::kMeltDelay + 1.0);
  EXPECT_EQ(SnowmanPlays(), "After1") << "still melting";
  s.DragAndDrop(home, home + Vec2{2, 0});
  EXPECT_NEAR((DiamondAt() - home).Length(), 0, 1e-4) << "still frozen in";
  s.RunFor(0.7);
  CarryTheDiamondTo(home + Vec2{2, 0});
  EXPECT_NEAR((DiamondAt() - (home + Vec2{2, 0})).Length(), 0, 1e-3);
}

// The diamond takes its place within 1.0 of the setting, not from a little farther.
TEST_F(Level22Test, TheDiamondSitsInTheSettingJustInsideReachAndNotJustOutside) {
  BringTheSun();
  WaitForTheMelt();
  s.HoldComingFrom({-1, 0}, DiamondAt(), Setting() + Vec2{-1.05f, -kLift});
  EXPECT_FALSE(script->isCompleted);
  s.MoveTo(Setting() + Vec2{-1.05f, -kLift}, Setting() + Vec2{-0.95f, -kLift}, 2);
  EXPECT_TRUE(script->isCompleted);
}

TEST_F(Level22Test, TheRingCannotBeTappedBeforeItHasItsStone) {
  s.Tap(s.At("Ring"));
  s.RunFor(0.3);
  EXPECT_FALSE(script->Ring_tap->IsTap());
  EXPECT_FALSE(s.Passed());
}

TEST_F(Level22Test, EachHintsStrokeDoesItsStep) {
  game::SingleLevelController* hint = s.Root();
  auto at = [](const eng::Ref<eng::GameObject>& anchor) { return anchor->GetTransform().Position().xy(); };
  ASSERT_EQ(hint->hintType, game::HintType::MoveWithTwoPoints);
  s.DragAndDrop(at(hint->DiemDau), at(hint->DiemDich));
  EXPECT_TRUE(script->isMelting) << "the first hint brings the sun";
  EXPECT_EQ(hint->DiemDau.Get(), sun) << "the hint stays on the sun while he melts";
  WaitForTheMelt();
  EXPECT_EQ(hint->DiemDau.Get(), diamond) << "the hint offered again shows the diamond";
  s.DragAndDrop(at(hint->DiemDau), at(hint->DiemDich));
  EXPECT_TRUE(script->isCompleted) << "the second hint sets the diamond";
}

using Level22References = testing_support::GameTest;

TEST_F(Level22References, AMissingReferenceIsLoggedByName) {
  struct Case {
    const char* name;
    eng::Ref<eng::GameObject> GameManager_Lv22::*ref;
    const char* line;
  };
  const Case cases[] = {{"Pos", &GameManager_Lv22::Pos, "Pos not found"},
                        {"Sun", &GameManager_Lv22::Sun, "Sun tranform not found"},
                        {"SnowMan", &GameManager_Lv22::SnowMan, "SnowMan not found"},
                        {"Diamond", &GameManager_Lv22::Diamond, "Diamond not found"},
                        {"Pos_1", &GameManager_Lv22::Pos_1, "Ring not found"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LevelPlay p{Visited{22}};
    auto* lv = p.Script<GameManager_Lv22>();
    (lv->*c.ref).Reset();
    eng::log::Capture log;
    p.RunFor(0.1);
    EXPECT_TRUE(log.Contains(c.line));
  }
}

}  // namespace
