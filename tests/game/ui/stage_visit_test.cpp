// The game's own scenes with their interface: the first launch lifts the cover on level 1 with its
// title, a win brings the win screen in over the confetti, its next control reloads the stage
// behind the cover, and the next launch opens on the home screen.
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/input/input.h"
#include "game/core/global_controller.h"
#include "game/core/stage_controller.h"
#include "game/core/stage_screens.h"
#include "game/ui/game_ui_controller.h"
#include "tests/game/support/game_test.h"
#include "tests/game/support/stage_session.h"

namespace {

using game::GameUIController;
using game::GlobalController;
using game::StageController;

// Runs the game through its launches and reads the screens' state after fixed stretches of game
// time, so each check depends on the runs before it. One test goes from the first launch through a
// win to the next level; the other launches twice and expects the home screen. Both share the
// session and quit it at the end.
class StageVisitTest : public testing_support::GameTest {
 protected:
  void SetUp() override { GlobalController::SetRegionOverride("US"); }
  void TearDown() override { session.Quit(); }
  GameUIController& ui() { return *GameUIController::Instance(); }

  testing_support::StageSession session;
};

// The order matters: the win screen must accept raycasts before its control is pressed, and the
// cover must be opaque before the wait for the reload.
TEST_F(StageVisitTest, FirstLaunchWinAndNextLevelThroughTheScreens) {
  session.Launch();
  ASSERT_NE(GameUIController::Instance(), nullptr);
  EXPECT_EQ(game::Screens::Get(), GameUIController::Instance()) << "the stage flow drives these screens";
  session.Run(0.6);
  EXPECT_FLOAT_EQ(ui().cover->color.a, 0);
  EXPECT_FLOAT_EQ(ui().inGameBar->inGameUI->Alpha(), 1);
  EXPECT_FLOAT_EQ(ui().homeScreen->startUI->Alpha(), 0);
  EXPECT_EQ(ui().inGameBar->levelCurrent->text, "关卡 1");

  StageController::Instance()->End(true);
  session.Run(0.2);
  EXPECT_TRUE(ui().endScreen->eVictory->IsPlaying());
  EXPECT_FALSE(ui().inGameBar->inGameUI->blocksRaycasts);
  session.Run(0.8);
  EXPECT_FLOAT_EQ(ui().endScreen->resultWin->Alpha(), 1);
  ASSERT_TRUE(ui().endScreen->resultWin->blocksRaycasts);

  // Taken before the press, so that the comparison at the end proves a scene load came after it.
  const int loads = session->SceneLoadCount();
  const eng::Vec2 next = ui().endScreen->resultWin->Object().Find("Next")->GetComponent<eng::UIElement>()->ScreenCenter();
  // Press and release get a frame each, so the input sees them as two separate changes.
  session->GetInput().InjectPointerDown(0, next);
  session.Run(1.0 / 60);
  session->GetInput().InjectPointerUp(0, next);
  session.Run(1.0 / 60);
  EXPECT_TRUE(ui().cover->raycastTarget);
  session.Run(0.35);
  EXPECT_FLOAT_EQ(ui().cover->color.a, 1);
  session.WaitForVisit();
  EXPECT_GT(session->SceneLoadCount(), loads);
  EXPECT_EQ(GlobalController::CurrentLevelIndex, 2);
}

TEST_F(StageVisitTest, TheNextLaunchOpensOnTheHomeScreen) {
  session.Launch();
  // The second launch follows within the same session; the first only makes this one no longer the
  // first.
  session.Launch();
  session.Run(0.6);
  EXPECT_EQ(GlobalController::CurrentStage, game::StageScreen::Home);
  EXPECT_FLOAT_EQ(ui().homeScreen->startUI->Alpha(), 1);
  EXPECT_TRUE(ui().homeScreen->startUI->blocksRaycasts);
  EXPECT_FLOAT_EQ(ui().inGameBar->inGameUI->Alpha(), 0);
  EXPECT_FLOAT_EQ(ui().cover->color.a, 0);
  EXPECT_EQ(ui().homeScreen->txtHomeLevel->text, "关卡 1");
}

}  // namespace
