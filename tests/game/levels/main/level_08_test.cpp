// Level 8 played through injected pointer events on its real template: the straw flies home when
// let go away from the glass, drops into it at once when carried close, and the drink it makes is
// the one tap target; the glass flies home too, and taps on it before count for nothing.
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/physics/colliders.h"
#include "game/levels/main/level_08.h"
#include "tests/game/support/game_test.h"
#include "tests/game/support/level_play.h"

namespace {

using eng::Vec2;
using game::GameManager_Lv8;
using testing_support::LevelPlay;
using testing_support::Visited;

constexpr float kLift = 1.5f;  // straw and glass are held this far above the finger

class Level8Test : public testing_support::GameTest {
 protected:
  void SetUp() override {
    script = s.Script<GameManager_Lv8>();
    ASSERT_NE(script, nullptr);
    straw = s.Find("Straw");
    glass = s.Find("Glass");
    strawHome = s.At("Straw");
    glassHome = s.At("Glass");
  }

  LevelPlay s{Visited{8}};
  GameManager_Lv8* script = nullptr;
  eng::GameObject* straw = nullptr;
  eng::GameObject* glass = nullptr;
  Vec2 strawHome, glassHome;
};

TEST_F(Level8Test, TheStrawFliesHomeWhenLetGoAwayFromTheGlass) {
  const Vec2 beside = glassHome + Vec2{-1.7f, 0} - Vec2{0, kLift};
  s.Hold(strawHome, beside);
  EXPECT_FALSE(game::TargetController::CheckDistance(straw, glass, GameManager_Lv8::kDipDistance)) << "just out of reach";
  EXPECT_FALSE(script->isCompleted);
  s.Up(beside);
  s.RunFor(0.3);
  EXPECT_NEAR((s.At("Straw") - strawHome).Length(), 0, 1e-3);
  EXPECT_TRUE(straw->ActiveSelf());
}

TEST_F(Level8Test, CarriedOverTheGlassTheStrawDropsInAtOnceAndTheDrinkIsTapped) {
  eng::GameObject* standing = s.Find("Glass/Straw");
  EXPECT_FALSE(standing->ActiveSelf());
  s.Hold(strawHome, glassHome - Vec2{0, kLift});
  ASSERT_TRUE(script->isCompleted);
  EXPECT_FALSE(straw->ActiveSelf()) << "hidden while still held";
  EXPECT_TRUE(standing->ActiveSelf());
  EXPECT_TRUE(script->Glass_tap->Enabled());
  EXPECT_FALSE(glass->GetComponent<game::Smile>()->Enabled());
  EXPECT_EQ(glass->GetComponent<eng::BoxCollider>()->size, GameManager_Lv8::kDrinkTapSize);
  s.Up(glassHome - Vec2{0, kLift});
  EXPECT_FALSE(script->m_isWin);

  s.RunFor(0.3);
  s.Tap(glassHome + Vec2{2.5f, 2.5f});  // the large drink target reaches well beyond the glass
  EXPECT_TRUE(script->m_isWin);
  EXPECT_TRUE(s.Passed());
  EXPECT_TRUE(s.FoundObjectIs(glass));
}

TEST_F(Level8Test, BeforeTheStrawIsInTheGlassFliesHomeAndTapsOnItCountForNothing) {
  s.Tap(glassHome);
  EXPECT_FALSE(script->Glass_tap->IsTap());
  s.RunFor(0.3);  // the tap lifted the glass a little; it lands home first
  s.Hold(glassHome, {-2, 2});
  EXPECT_GT((s.At("Glass") - glassHome).Length(), 2);
  s.Up({-2, 2});
  s.RunFor(0.3);
  EXPECT_NEAR((s.At("Glass") - glassHome).Length(), 0, 1e-3);
  EXPECT_FALSE(script->isCompleted) << "carrying the glass to the straw is not dipping the straw";
}

TEST_F(Level8Test, WithoutTheStandingStrawTheLevelSaysSoAndWaits) {
  script->Stick_1.Reset();
  eng::log::Capture log;
  s.Hold(strawHome, glassHome - Vec2{0, kLift});
  EXPECT_TRUE(log.Contains("Stick_1 not found"));
  EXPECT_FALSE(script->isCompleted);
}

// The straw dips into the glass from 1.5 away, the design's distance, and not from further.
TEST_F(Level8Test, TheStrawJustOutsideOneAndAHalfUnitsOfTheGlassStaysInTheHand) {
  s.HoldComingFrom({-1, 0}, strawHome, glassHome + Vec2{-1.55f, -kLift});
  EXPECT_NEAR((s.At("Straw") - glassHome).Length(), 1.55f, 1e-3);
  EXPECT_FALSE(script->isCompleted);
}

TEST_F(Level8Test, TheStrawJustInsideOneAndAHalfUnitsOfTheGlassDips) {
  s.HoldComingFrom({-1, 0}, strawHome, glassHome + Vec2{-1.45f, -kLift});
  EXPECT_TRUE(script->isCompleted);
}

}  // namespace
