// The screens as components of their own: each template carries the component that shows and
// hides its own layer, the interface reaches every screen (and names the pieces a screen's
// template cannot, such as level 7's title number and the confetti), and the interface controller
// with a screen missing skips it and keeps the flow going.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/engine.h"
#include "engine/ui/canvas_group.h"
#include "game/core/global_controller.h"
#include "game/ui/coin_shop_badge.h"
#include "game/ui/end_screen.h"
#include "game/ui/game_ui_controller.h"
#include "game/ui/home_screen.h"
#include "game/ui/in_game_bar.h"
#include "tests/game/support/game_test.h"
#include "tests/game/ui/ui_fixture.h"
#include "tests/support/case_name.h"

namespace {

using game::GlobalController;
using game::StageScreen;

// Tests the screens at three levels: each one placed alone from its template, all of them together
// under the interface, and the interface controller with none of them. Placed alone, a screen has
// to show and hide its own layer and manage without pieces that the interface would name for it.
// The tests of fades let the engine run for a while before reading the final state, while plain
// showing and hiding of the home screen and bar are read at once.
class ScreenComponentTest : public testing_support::GameTest, protected ui_testing::UiFixture {
 protected:
  // A layer's visibility and its two input switches must agree, since a hidden layer that still
  // blocked raycasts would swallow presses meant for what lies under it. The alpha must be exactly
  // 1 or 0, so call this only when a fade is over.
  static void ExpectLayer(const eng::CanvasGroup& layer, bool shown) {
    EXPECT_FLOAT_EQ(layer.Alpha(), shown ? 1 : 0);
    EXPECT_EQ(layer.blocksRaycasts, shown);
    EXPECT_EQ(layer.interactable, shown);
  }
};

// ---- Each screen on its own template -------------------------------------------------------------

struct LayerCase {
  std::string name;
  std::string templatePath;
  // Home and the bar are different component types, so each case finds its own component on the
  // root and calls Show or Hide on it.
  std::function<void(eng::GameObject& root, bool show)> showOrHide;
};
void PrintTo(const LayerCase& c, std::ostream* os) { *os << c.name; }

// Takes its parameter through WithParamInterface, because the fixture is already a GoogleTest
// test.
class ScreenLayerTest : public ScreenComponentTest, public ::testing::WithParamInterface<LayerCase> {};

TEST_P(ScreenLayerTest, AScreenShowsAndHidesTheLayerOfItsOwnTemplate) {
  eng::GameObject* root = Place(GetParam().templatePath);
  auto* layer = root->GetComponent<eng::CanvasGroup>();
  ASSERT_NE(layer, nullptr);
  // The template itself must start hidden, or a screen would appear as soon as it was placed. It
  // also gives the check after Show something to differ from.
  ExpectLayer(*layer, false);
  GetParam().showOrHide(*root, true);
  ExpectLayer(*layer, true);
  GetParam().showOrHide(*root, false);
  ExpectLayer(*layer, false);
}

INSTANTIATE_TEST_SUITE_P(
    Screens, ScreenLayerTest,
    ::testing::Values(LayerCase{"Home", "UI/Home",
                                [](eng::GameObject& root, bool show) {
                                  auto* home = root.GetComponent<game::HomeScreen>();
                                  show ? home->Show() : home->Hide();
                                }},
                      LayerCase{"InGameBar", "UI/InGame",
                                [](eng::GameObject& root, bool show) {
                                  auto* bar = root.GetComponent<game::InGameBar>();
                                  show ? bar->Show() : bar->Hide();
                                }}),
    [](const ::testing::TestParamInfo<LayerCase>& screen) { return screen.param.name; });

TEST_F(ScreenComponentTest, TheHomeScreenNamesTheLevelItsPlayControlStarts) {
  auto* home = Place("UI/Home")->GetComponent<game::HomeScreen>();
  home->ShowLevel(12);
  EXPECT_EQ(home->Object().Find("Play/Face/Sub")->GetComponent<eng::Label>()->text, "关卡 12");
}

TEST_F(ScreenComponentTest, TheBarStopsInputAtOnceAndFadesOut) {
  auto* bar = Place("UI/InGame")->GetComponent<game::InGameBar>();
  bar->Show();
  bar->FadeOut(0.3f);
  // Read before any frame has run: input must stop with the call itself, or a press during the
  // fade would still reach the bar.
  EXPECT_FALSE(bar->inGameUI->blocksRaycasts);
  EXPECT_FALSE(bar->inGameUI->interactable);
  // Half of the 0.3 seconds, so the bar must still be partly visible. The next run brings the
  // total to 0.35, past the end of the fade.
  engine.RunFor(0.15);
  EXPECT_GT(bar->inGameUI->Alpha(), 0);
  engine.RunFor(0.2);
  EXPECT_FLOAT_EQ(bar->inGameUI->Alpha(), 0);
}

TEST_F(ScreenComponentTest, ABarWithoutLevelSevensNumberStillWritesAndClearsItsTitle) {
  auto* bar = Place("UI/InGame")->GetComponent<game::InGameBar>();
  bar->ShowTitle(3);
  EXPECT_EQ(bar->levelCurrent->text, "关卡 3");
  // Level 7's number lies outside the bar's template and is missing here. The call must still
  // empty the bar's own title, which was filled just before so that the change can be seen.
  bar->ShowLevel7Title(7);
  EXPECT_EQ(bar->levelCurrent->text, "");
}

// The parameter is the outcome: true for a win, false for a loss.
class EndScreenPanelTest : public ScreenComponentTest, public ::testing::WithParamInterface<bool> {};

TEST_P(EndScreenPanelTest, TheEndScreenBringsInOnlyItsOwnPanelAndHidesItsRoot) {
  const bool win = GetParam();
  auto* end = Place("UI/EndScreen")->GetComponent<game::EndScreen>();
  ASSERT_NE(end, nullptr);
  ASSERT_FALSE(end->Object().ActiveSelf()) << "hidden between levels";
  end->Show(win);
  EXPECT_TRUE(end->Object().ActiveSelf());
  // Time for the panel and the cover behind it to finish fading in, as ExpectLayer accepts only
  // the final values.
  engine.RunFor(0.25);
  eng::CanvasGroup& shown = win ? *end->resultWin : *end->resultFail;
  // The panel of the opposite outcome, which has to stay hidden and take no input.
  eng::CanvasGroup& other = win ? *end->resultFail : *end->resultWin;
  ExpectLayer(shown, true);
  ExpectLayer(other, false);
  EXPECT_FLOAT_EQ(end->resultCover->color.a, 0.5f);
  end->Hide();
  // The root goes inactive in the call itself, with no fade to wait for.
  EXPECT_FALSE(end->Object().ActiveSelf());
}

INSTANTIATE_TEST_SUITE_P(Outcomes, EndScreenPanelTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& outcome) { return outcome.param ? "Win" : "Loss"; });

// ---- The interface and its screens -------------------------------------------------------------

TEST_F(ScreenComponentTest, TheInterfaceReachesEachScreenOnItsOwnLayer) {
  auto* ui = engine->Instantiate("UI/GameUI")->GetComponent<game::GameUIController>();
  engine.Step();
  // Stops the test here if a screen was not found, since the lines below dereference all four.
  ASSERT_TRUE(ui->homeScreen && ui->inGameBar && ui->endScreen && ui->coinShopBadge);
  // Addresses are compared, so the reference must lead to this very object in the hierarchy and
  // not to another one like it.
  EXPECT_EQ(&ui->homeScreen->Object(), ui->Object().Find("Canvas/Home"));
  EXPECT_EQ(&ui->inGameBar->Object(), ui->Object().Find("Canvas/InGameUI"));
  EXPECT_EQ(&ui->endScreen->Object(), ui->Object().Find("Canvas/ResultLabel"));
  EXPECT_EQ(&ui->coinShopBadge->Object(), ui->Object().Find("Canvas/Home")) << "the counter and badge are the home screen's";
  // What lies outside a screen's own template, the interface names for it.
  ASSERT_TRUE(ui->inGameBar->level7);
  EXPECT_EQ(&ui->inGameBar->level7->Object(), ui->Object().Find("Level7Frame/Number"));
  ASSERT_TRUE(ui->endScreen->eVictory);
  EXPECT_EQ(&ui->endScreen->eVictory->Object(), ui->Object().Find("Canvas/Confetti"));
}

// The controller stands on an empty object, so each call below meets missing screens. Most have no
// result to check; getting past them without a crash is the test. Only the calls with a callback
// are counted, since a callback that never ran would stop the flow of the game.
TEST_F(ScreenComponentTest, AControllerWithoutItsScreensSkipsThemAndKeepsTheFlowGoing) {
  auto* ui = engine->CreateObject("GameUI")->AddComponent<game::GameUIController>();
  engine.Step();
  for (StageScreen stage : {StageScreen::Home, StageScreen::InGame, StageScreen::LevelSelector}) {
    GlobalController::CurrentStage = stage;
    ui->SwitchStageUI(true);
  }
  ui->ShowInGameUI(4);
  ui->ShowUILevel7(7);
  ui->HideButtonInGameUI();
  ui->ShowHint();
  ui->ShowGameEnd(true);
  ui->ShowConfetti();
  ui->ClearResultScreen();
  ui->UpdateShopNoti();
  int coinsCounted = 0, breaks = 0;
  // Given a duration of 1 but checked with no frame run: with nothing to animate, waiting would
  // only delay the callback.
  ui->UpdateCoin(1, 2, 1.0f, [&] { ++coinsCounted; });
  EXPECT_EQ(coinsCounted, 1) << "without a counter the count is done at once";
  ui->ShowLevelBreak([&] { ++breaks; }, 0.3f, 0, true);
  // Longer than the 0.3 given to the break, so its callback must have run by now, and exactly
  // once.
  engine.RunFor(0.4);
  EXPECT_EQ(breaks, 1);
}

}  // namespace
