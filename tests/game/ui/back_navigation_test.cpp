// Escape (the back button) in the running game, pressed through the platform's event path: it
// closes the topmost panel as its own close does (the settings panel, the shop, the level
// selector, the special-level selector over a level, the special-level offer as its skip once
// the skip control shows, the rating popup as a choice of fewer than four stars but without the
// thanks, a level's own popup as a press outside it), one panel a press, the one drawn on top
// first; with nothing open it does nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/camera.h"
#include "engine/physics/collider.h"
#include "engine/platform/help_overlay.h"
#include "engine/storage/prefs.h"
#include "game/core/level_controller.h"
#include "game/core/pref_keys.h"
#include "game/core/stage_controller.h"
#include "game/levels/main/level_31.h"
#include "game/presentation/camera_controller.h"
#include "game/ui/back_navigation.h"
#include "tests/engine/input/key_events.h"
#include "tests/game/ui/selector_session.h"
#include "tests/support/case_name.h"

namespace {

using game::GlobalController;
using game::StageScreen;

class BackNavigationTest : public selector_testing::SelectorSessionTest {
 protected:
  // Escape goes down and up as a keyboard gives it, then one frame.
  void PressEscape() { PressKey(SDL_SCANCODE_ESCAPE); }
  void PressKey(SDL_Scancode key) {
    testing_support::PressAndReleaseKey(session->GetInput(), key);
    session.Step();
  }
  game::BackNavigation& back() { return *ui().Object().GetComponent<game::BackNavigation>(); }
  game::UISettings& settings() { return *back().settings; }
  game::Shop& shop() { return *back().shop; }
  bool HomeShown() { return ui().homeScreen->startUI->blocksRaycasts; }

  // Plays main level LEVEL from home, with every special level played (no offer comes).
  void PlayFromHome(int level) {
    LaunchToHome();
    std::vector<int> done;
    for (int n = 1; n < level; ++n) done.push_back(n);
    SetProgress(level, done);
    data().ListLevelSpecialPlayed = {0, 1, 2, 3, 4};
    TapPath(ui().homeScreen->Object(), "Play");
    session.Run(1);
    ASSERT_EQ(GlobalController::CurrentStage, StageScreen::InGame);
  }
  void WinAndPressNext() {
    game::StageController::Instance()->End(true);  // as target finding does on the last find
    ASSERT_TRUE(session.RunUntil([] { return game::StageController::Instance()->EndScreenShown(); }));
    session.Run(0.5);
    TapPath(ui().endScreen->Object(), "Win/Next");
    session.Run(0.5);
  }
  // A tap on the level's object at PATH, through the game camera.
  void TapInLevel(const std::string& path) {
    const eng::GameObject* o = game::LevelController::Instance()->Level->Object().Find(path);
    ASSERT_NE(o, nullptr) << path;
    const eng::Vec2 at = game::CameraController::Instance()->GameCamera->WorldToScreen(o->GetTransform().Position().xy());
    session->GetInput().InjectPointerDown(0, at);
    session.Step();
    session->GetInput().InjectPointerUp(0, at);
    session.Step(2);
  }
};

TEST_F(BackNavigationTest, WithNothingOpenEscapeDoesNothing) {
  LaunchToHome();
  const int loads = session->SceneLoadCount();
  PressEscape();
  session.Run(0.5);
  EXPECT_EQ(GlobalController::CurrentStage, StageScreen::Home);
  EXPECT_TRUE(HomeShown());
  EXPECT_EQ(session->SceneLoadCount(), loads);

  TapPath(ui().homeScreen->Object(), "Play");
  session.Run(1);
  ASSERT_TRUE(game::LevelController::Instance()->Level);
  const eng::Ref<eng::GameObject> level(&game::LevelController::Instance()->Level->Object());
  const int loadsInLevel = session->SceneLoadCount();
  PressEscape();
  session.Run(0.5);
  EXPECT_TRUE(level) << "the level goes on as it was";
  EXPECT_EQ(GlobalController::CurrentStage, StageScreen::InGame);
  EXPECT_EQ(session->SceneLoadCount(), loadsInLevel);
  EXPECT_TRUE(ui().inGameBar->inGameUI->blocksRaycasts);
}

struct HomePanelCase {
  std::string name;
  const char* control;  // on the home screen
  bool (*shown)(BackNavigationTest&);
};
void PrintTo(const HomePanelCase& c, std::ostream* os) { *os << c.name; }

class HomePanel : public BackNavigationTest, public ::testing::WithParamInterface<HomePanelCase> {
 public:
  static bool SettingsShown(BackNavigationTest& t) { return static_cast<HomePanel&>(t).settings().IsShown(); }
  static bool ShopShown(BackNavigationTest& t) { return static_cast<HomePanel&>(t).shop().IsShown(); }
  static bool SelectorShown(BackNavigationTest& t) {
    return static_cast<HomePanel&>(t).ui().levelSelectorUI->Object().ActiveInHierarchy();
  }
};

TEST_P(HomePanel, EscapeClosesItBackToTheHomeScreen) {
  const HomePanelCase& c = GetParam();
  LaunchToHome();
  TapPath(ui().homeScreen->Object(), c.control);
  session.Run(1);
  ASSERT_TRUE(c.shown(*this)) << "the control opened it";
  const int loads = session->SceneLoadCount();
  PressEscape();
  session.Run(0.8);
  EXPECT_FALSE(c.shown(*this));
  EXPECT_EQ(GlobalController::CurrentStage, StageScreen::Home);
  EXPECT_TRUE(HomeShown());
  EXPECT_EQ(session->SceneLoadCount(), loads) << "no reload, as its own close";
  PressEscape();
  session.Run(0.5);
  EXPECT_EQ(GlobalController::CurrentStage, StageScreen::Home) << "a second press finds nothing to close";
  EXPECT_TRUE(HomeShown());
}

INSTANTIATE_TEST_SUITE_P(
    BackNavigation, HomePanel,
    ::testing::Values(HomePanelCase{"Settings", "Settings", &HomePanel::SettingsShown},
                      HomePanelCase{"Shop", "Shop", &HomePanel::ShopShown},
                      HomePanelCase{"LevelSelector", "Levels", &HomePanel::SelectorShown}),
    testing_support::CaseName{});

TEST_F(BackNavigationTest, TwoQuickPressesOnTheLevelSelectorLeaveForHomeOnce) {
  LaunchToHome();
  OpenSelectorFromHome();
  ASSERT_TRUE(ui().levelSelectorUI->Object().ActiveInHierarchy());
  PressEscape();
  PressEscape();  // while the cover comes: nothing under it is pressed
  session.Run(1);
  EXPECT_EQ(GlobalController::CurrentStage, StageScreen::Home);
  EXPECT_FALSE(ui().levelSelectorUI->Object().ActiveInHierarchy());
  EXPECT_TRUE(HomeShown());
}

TEST_F(BackNavigationTest, TheSettingsPanelOverALevelClosesBackToTheLevel) {
  PlayFromHome(2);
  TapPath(ui().inGameBar->Object(), "Top/Settings");
  session.Run(0.5);
  ASSERT_TRUE(settings().IsShown());
  PressEscape();
  session.Run(0.3);
  EXPECT_FALSE(settings().IsShown());
  EXPECT_TRUE(ui().inGameBar->inGameUI->blocksRaycasts);
}

TEST_F(BackNavigationTest, TheRatingPopupClosesAsAChoiceOfFewStarsWithoutTheThanksAndTheGameGoesOn) {
  PlayFromHome(7);  // the win makes 8, a multiple of 4
  const std::string said = ui().rateUI->txtSay->text;
  WinAndPressNext();
  ASSERT_TRUE(ui().rateUI->IsShown());
  PressEscape();
  EXPECT_FALSE(ui().rateUI->IsShown()) << "closing";
  EXPECT_EQ(ui().rateUI->txtSay->text, said) << "no thanks for a rating never given";
  EXPECT_TRUE(GlobalController::IsRated) << "as after any answer, it does not ask again";
  EXPECT_EQ(session->GetPrefs()->GetInt(game::pref_key::kRateUs, 0), 1);
  session.WaitForVisit();
  EXPECT_EQ(game::LevelController::Instance()->LoadedLevel, "StageLevel/Level_8") << "on to the next level";
  EXPECT_FALSE(ui().rateUI->IsShown());
}

TEST_F(BackNavigationTest, TheSpecialLevelOfferWaitsForItsSkipControlThenSkips) {
  PlayFromHome(6);
  data().ListLevelSpecialPlayed = {0};
  GlobalController::IsRated = true;
  WinAndPressNext();
  game::UISpecialLevelOffer& offer = *ui().specialOfferUI;
  ASSERT_TRUE(offer.IsShown());
  const int loads = session->SceneLoadCount();
  PressEscape();
  session.Run(1);
  EXPECT_TRUE(offer.IsShown()) << "no skip control yet: the offer stays";
  EXPECT_EQ(session->SceneLoadCount(), loads);
  ASSERT_TRUE(session.RunUntil([&] { return offer.btnSkip->Object().ActiveInHierarchy(); }, 200));
  PressEscape();
  session.WaitForVisit();
  EXPECT_EQ(game::LevelController::Instance()->LoadedLevel, "StageLevel/Level_7") << "skipped: the next main level";
  EXPECT_EQ(GlobalController::CurrentLevelType, game::LevelType::Main);
}

TEST_F(BackNavigationTest, ALevelsPopupClosesAsOnAPressOutsideAfterAnyPanelOverIt) {
  PlayFromHome(31);
  auto* script = game::LevelController::Instance()->Level->Object().GetComponentInChildren<game::GameController_Lv31>(true);
  ASSERT_NE(script, nullptr);
  TapInLevel("MayChayBo");
  ASSERT_TRUE(script->m_isShowPopUp) << "the treadmill's panel opened";

  TapPath(ui().inGameBar->Object(), "Top/Special");
  session.Run(0.5);
  ASSERT_TRUE(ui().specialSelectorUI->Object().ActiveInHierarchy());
  PressEscape();
  session.Run(0.5);
  EXPECT_FALSE(ui().specialSelectorUI->Object().ActiveInHierarchy()) << "the selector drawn over it closes first";
  EXPECT_TRUE(script->m_isShowPopUp) << "one press, one panel";

  PressEscape();
  session.Step();
  EXPECT_FALSE(script->m_isShowPopUp);
  EXPECT_FALSE(script->PopUpBackGround->ActiveSelf());
  EXPECT_TRUE(script->MayChayBo->GetComponent<eng::Collider>()->Enabled()) << "what was behind it takes touches again";
  EXPECT_EQ(GlobalController::CurrentStage, StageScreen::InGame);
}

// The desktop's help (F1), which the app makes before anything else, is drawn over every panel
// and answers Escape first; while it is up, the screen under it takes no press.
TEST_F(BackNavigationTest, TheHelpOverAPanelClosesFirstAndHoldsThePressesUnderIt) {
  session.Launch();
  session.Start();
  eng::HelpOverlay help(*session, "Desktop/Help");
  session.WaitForVisit();
  session.Run(0.6);
  ASSERT_EQ(GlobalController::CurrentStage, StageScreen::Home);
  TapPath(ui().homeScreen->Object(), "Settings");
  session.Run(0.5);
  ASSERT_TRUE(settings().IsShown());

  PressKey(SDL_SCANCODE_F1);
  ASSERT_TRUE(help.IsOpen());
  TapPath(settings().Object(), "Panel/Done");
  session.Run(0.3);
  EXPECT_TRUE(settings().IsShown()) << "the help's dimmed screen took the press";
  PressEscape();
  EXPECT_FALSE(help.IsOpen());
  session.Run(0.3);
  EXPECT_TRUE(settings().IsShown()) << "one press, one panel";
  PressEscape();
  session.Run(0.3);
  EXPECT_FALSE(settings().IsShown());

  PressKey(SDL_SCANCODE_F1);
  ASSERT_TRUE(help.IsOpen());
  PressKey(SDL_SCANCODE_F1);
  EXPECT_FALSE(help.IsOpen()) << "F1 closes it too";
}

}  // namespace
