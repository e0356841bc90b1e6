// The screens drawn through the real renderer at 540 × 960, half the design size, where text must
// still read: the start-up screen, the home screen, the in-game bar over a small level, the end
// screen after a win, the settings panel, the rating popup, the two level selectors, the
// special-level offer and the desktop's help; the home, in-game, end and settings screens again in
// English (NAME_en.png). Each is saved as a PNG (to $TRICKSTER_SCREENS_DIR when set, else a
// temporary folder) for people to look at; the checks make sure the cover really hides and reveals the
// screen on the way.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/core/camera.h"
#include "engine/core/engine.h"
#include "engine/platform/help_overlay.h"
#include "engine/render/screenshot.h"
#include "engine/render/sprite_renderer.h"
#include "engine/storage/prefs.h"
#include "engine/text/translations.h"
#include "game/core/data_controller.h"
#include "game/core/global_controller.h"
#include "game/core/level_controller.h"
#include "game/core/pref_keys.h"
#include "game/core/stage_controller.h"
#include "game/levels/framework/target_controller.h"
#include "game/ui/game_ui_controller.h"
#include "game/ui/ui_progress.h"
#include "game/ui/ui_settings.h"
#include "tests/engine/render/offscreen_target.h"
#include "tests/game/support/game_test.h"
#include "tests/game/ui/selector_session.h"
#include "tests/support/case_name.h"

namespace {

using game::GameUIController;
using game::GlobalController;
using game::StageScreen;

// Puts the interface into several states on an offscreen renderer and either compares the centre
// pixel with the cover's colour or writes a picture. SetUp loads the interface and gives it a
// tenth of a second; a test then sets the static stage, asks the controller for a screen, advances
// time with Run, and ends in Centre or Save, which both render anew. The saved pictures are not
// compared with anything, so only a failed write fails a picture. The game's statics outlive a
// test, which is why they are reset before and after it.
constexpr int kWidth = 540, kHeight = 960;
constexpr testing_support::Rgba kCoverColor{0x2D, 0x24, 0x48, 255};

// An empty variable counts as unset, and creating a folder that already exists does no harm, so
// each Save can ask for the path again.
std::filesystem::path ScreensDir() {
  const char* dir = std::getenv("TRICKSTER_SCREENS_DIR");
  std::filesystem::path out = dir && *dir ? dir : std::filesystem::temp_directory_path() / "trickster_screens";
  std::filesystem::create_directories(out);
  return out;
}

// Alpha is ignored and each colour channel may be off by less than 6, which absorbs small
// rendering differences: a cover red of 45 accepts 40 or 50 but not 51.
bool Near(testing_support::Rgba a, testing_support::Rgba b) {
  return std::abs(a.r - b.r) < 6 && std::abs(a.g - b.g) < 6 && std::abs(a.b - b.b) < 6;
}

class ScreensRender : public testing_support::GameTest {
 protected:
  void SetUp() override {
    GlobalController::CurrentLevelIndex = 12;
    if (!view.Target().Ok()) GTEST_SKIP() << "no offscreen OpenGL renderer: " << SDL_GetError();
    engine().SetPrefs(eng::PrefStore::InMemory());
    eng::Camera* camera = view.AddCamera();
    camera->background = {0.80f, 0.92f, 0.96f, 1};
    ui = engine().Instantiate("UI/GameUI")->GetComponent<GameUIController>();
    ASSERT_NE(ui, nullptr);
    Run(0.1);
  }

  eng::Engine& engine() { return view.Engine(); }
  void Run(double seconds) {
    // The tiny subtraction absorbs rounding in the summed frame times, so a total just short of
    // the goal does not cost an extra frame: 0.5 s is meant to be 30 frames. Unscaled time is used
    // so that the loop also ends while the game is paused.
    double end = engine().GetTime().unscaledTime + seconds - 1e-9;
    while (engine().GetTime().unscaledTime < end) engine().Frame(1.0 / 60.0);
  }
  testing_support::Rgba Centre() {
    // Without a fresh render the pixel would show the picture of an earlier state.
    view.Render();
    return view.Pixel({kWidth / 2.0f, kHeight / 2.0f});
  }
  void Save(const std::string& name) {
    view.Render();
    EXPECT_TRUE(eng::SaveScreenshot(view.Target().Sdl(), ScreensDir() / (name + ".png")));
  }
  // A small scene under the bar: a floor and a few things to find.
  void PlaceLevel() {
    // The sprite's key doubles as the object's name. The object is returned so that the caller can
    // adjust it, as the floor does with its tint.
    auto place = [&](const char* sprite, eng::Vec3 at, float scale) {
      eng::GameObject* o = engine().CreateObject(sprite);
      o->GetTransform().SetPosition(at);
      o->GetTransform().SetLocalScale({scale, scale, 1});
      o->AddComponent<eng::SpriteRenderer>()->sprite.asset = engine().GetAssets().Get<eng::Sprite>(sprite);
      return o;
    };
    place("panel", {0, -5.2f, 0}, 5.5f)->GetComponent<eng::SpriteRenderer>()->color = {0.72f, 0.9f, 0.72f, 1};
    place("emoji_cat", {-1.8f, -1.2f, 0}, 2.2f);
    place("emoji_icecream", {1.9f, 0.6f, 0}, 1.6f);
    place("emoji_apple", {0.2f, -3.0f, 0}, 1.3f);
  }
  void EnterLevel(int level) {
    // The stage is set and the scene placed before the bar is shown; the goal follows, because the
    // target controller is looked up only after ShowInGameUI. The wait at the end lets the screen
    // settle before a picture is taken.
    GlobalController::CurrentStage = StageScreen::InGame;
    PlaceLevel();
    ui->ShowInGameUI(level);
    if (game::TargetController* targets = game::TargetController::Instance()) {
      eng::AssetRef<eng::Sprite> goal{"emoji_icecream", engine().GetAssets().Get<eng::Sprite>("emoji_icecream")};
      targets->ChangeObjectToFind(goal);
    }
    Run(0.6);
  }

  // The stage a selector lists from, opening on the home screen, and the saved progress.
  game::GameData& PlaceStage(int levelIndex, std::vector<int> levels) {
    engine().GetPrefs()->SetInt(game::pref_key::kPlayerEntered, 1);
    GlobalController::CurrentStage = StageScreen::Home;
    eng::GameObject* stage = engine().CreateObject("Stage");
    stage->AddComponent<game::LevelController>();
    stage->AddComponent<game::DataController>();
    stage->AddComponent<game::StageController>();
    Run(0.1);
    game::GameData& data = game::DataController::Instance()->Data;
    data.LevelIndex = GlobalController::CurrentLevelIndex = levelIndex;
    data.Levels = std::move(levels);
    return data;
  }

  // The special-level catalogue of the stage as it ships.
  std::vector<game::LevelAsset> ShippedSpecialLevels() {
    eng::GameObject* shipped = engine().Instantiate("Stage/Stage");
    std::vector<game::LevelAsset> catalogue = shipped->GetComponent<game::LevelController>()->ListLevelSpecials;
    engine().Destroy(shipped);
    Run(0.05);
    return catalogue;
  }

 public:
  // The screens drawn in both languages.
  void ShowHome() {
    GlobalController::CurrentStage = StageScreen::Home;
    ui->SwitchStageUI(true);
    Run(0.5);
  }
  void ShowLevel() { EnterLevel(12); }
  void ShowWin() {
    ShowLevel();
    ui->HideButtonInGameUI();
    if (game::TargetController* targets = game::TargetController::Instance()) targets->targetChange();
    ui->ShowConfetti();
    Run(0.5);
    ui->ShowGameEnd(true);
    Run(0.5);
  }
  void ShowSettings() {
    EnterLevel(12);
    GlobalController::IsBgmOn = false;
    engine().FindObjectOfType<game::UISettings>()->Show();
    Run(0.3);
  }

 protected:
  testing_support::RenderedEngine view{kWidth, kHeight};
  GameUIController* ui = nullptr;
};

TEST_F(ScreensRender, HomeScreenAppearsFromBehindTheCover) {
  EXPECT_TRUE(Near(Centre(), kCoverColor)) << "a visit starts under the cover";
  ShowHome();
  EXPECT_FALSE(Near(Centre(), kCoverColor));
  Save("home");
}

TEST_F(ScreensRender, InGameBarOverALevel) {
  EnterLevel(12);
  Save("in_game");
}

TEST_F(ScreensRender, EndScreenAfterAWin) {
  ShowWin();
  Save("end_win");
}

TEST_F(ScreensRender, SettingsPanel) {
  ShowSettings();
  Save("settings");
}

// The same screens with every text in English.
struct EnglishScreen {
  const char* name;
  void (ScreensRender::*show)();
};
void PrintTo(const EnglishScreen& c, std::ostream* os) { *os << c.name; }

class ScreensInEnglish : public ScreensRender, public ::testing::WithParamInterface<EnglishScreen> {};

TEST_P(ScreensInEnglish, Render) {
  engine().GetTranslations().SetLanguage(eng::Language::English);
  (this->*GetParam().show)();
  Save(GetParam().name);
}

INSTANTIATE_TEST_SUITE_P(Screens, ScreensInEnglish,
                         ::testing::Values(EnglishScreen{"home_en", &ScreensInEnglish::ShowHome},
                                           EnglishScreen{"in_game_en", &ScreensInEnglish::ShowLevel},
                                           EnglishScreen{"end_en", &ScreensInEnglish::ShowWin},
                                           EnglishScreen{"settings_en", &ScreensInEnglish::ShowSettings}),
                         testing_support::CaseName{});

TEST_F(ScreensRender, RatingPopup) {
  GlobalController::CurrentStage = StageScreen::Home;
  ui->SwitchStageUI(true);
  Run(0.5);
  ui->ShowRateUs({}, {});
  Run(0.4);
  Save("rating");
}

// The desktop's help (F1) over the home screen: every control and stand-in on one panel.
TEST_F(ScreensRender, DesktopHelpOverTheHomeScreen) {
  GlobalController::CurrentStage = StageScreen::Home;
  ui->SwitchStageUI(true);
  Run(0.5);
  const testing_support::Rgba home = Centre();
  eng::HelpOverlay help(engine(), "Desktop/Help");
  help.Open();
  Run(0.1);
  ASSERT_TRUE(help.IsOpen());
  EXPECT_FALSE(Near(Centre(), home)) << "drawn over the home screen";
  Save("help");
  engine().GetTranslations().SetLanguage(eng::Language::English);
  Save("help_en");
}

TEST_F(ScreensRender, LevelSelector) {
  PlaceStage(5, {1, 2, 3, 4});
  selector_testing::ScriptedNatives natives;
  natives.Arrive("level_selector", "甜甜蛋糕店，做个生日蛋糕", "ad_native_cake");
  GlobalController::CurrentLevelIndex = 1;  // the list starts at its top
  GlobalController::CurrentStage = StageScreen::LevelSelector;
  ui->SwitchStageUI(true);
  ui->ShowLevelSelector();
  Run(0.8);
  Save("level_selector");
}

// The special levels of the stage's own catalogue: the first played, the second open to a video.
TEST_F(ScreensRender, SpecialLevelSelector) {
  const std::vector<game::LevelAsset> catalogue = ShippedSpecialLevels();
  ASSERT_GE(catalogue.size(), 2u);
  game::GameData& data = PlaceStage(7, {1, 2, 3, 4, 5, 6});
  data.ListLevelSpecialPlayed = {0};
  game::LevelController::Instance()->ListLevelSpecials = catalogue;
  selector_testing::ScriptedNatives natives;
  natives.Arrive("special_selector", "猫咪藏在哪儿？快来找找", "ad_native_cat");
  ui->ShowSpecialLevelSelector();
  Run(0.8);
  Save("special_selector");
}

// The offer of the stage's second special level over the win screen, its native slot filled and
// its skip control come.
TEST_F(ScreensRender, SpecialLevelOffer) {
  const std::vector<game::LevelAsset> catalogue = ShippedSpecialLevels();
  ASSERT_GE(catalogue.size(), 2u);
  EnterLevel(6);
  ui->HideButtonInGameUI();
  ui->ShowGameEnd(true);
  Run(0.5);
  selector_testing::ScriptedNatives natives;
  natives.Arrive("special_popup", "甜甜蛋糕店：做出你的梦想蛋糕");
  ui->ShowSpecialLevelOffer(catalogue[1], {});
  Run(3.1);
  ASSERT_TRUE(ui->specialOfferUI->btnSkip->Object().ActiveInHierarchy());
  Save("special_offer");
}

TEST_F(ScreensRender, StartUpScreenWithItsBarPartlyFilled) {
  // The ui pointer must not be used in this test after this line.
  engine().Destroy(&ui->Object());  // the start-up scene has no stage interface
  // The duration is shorter than a frame but not zero, because a zero duration jumps the bar
  // without updating its percentage text. The run below finishes the count.
  engine().Instantiate("UI/SplashScreen")->Find("Bar")->GetComponent<game::UIProgress>()->SetProgress(0.62f, 0, 0.01f);
  Run(0.1);
  Save("splash");
}

TEST_F(ScreensRender, LevelBreakHidesTheScreenBeforeItsCallback) {
  GlobalController::CurrentStage = StageScreen::Home;
  ui->SwitchStageUI(true);
  Run(0.5);
  testing_support::Rgba atCallback{};
  // The callback renders and samples the centre at the very moment it is called, from inside a
  // frame, so the check sees what a player would see then. The local it writes to by reference
  // outlives both runs below.
  ui->ShowLevelBreak([&] { atCallback = Centre(); }, 0.3f, 0, true);
  Run(0.35);
  EXPECT_TRUE(Near(atCallback, kCoverColor));
  Run(0.4);
  EXPECT_FALSE(Near(Centre(), kCoverColor));
}

}  // namespace
