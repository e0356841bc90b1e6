// The whole game as it ships, from a fresh data folder: the start-up scene, the stage, the real
// interface and levels, played with the levels' own solutions through injected input. The first
// launch goes straight into level 1; each win is saved and the end screen's next control leads on
// to the following level; a later launch keeps the progress.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/camera.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/storage/prefs.h"
#include "game/autoplay/fingers.h"
#include "game/autoplay/gestures.h"
#include "game/autoplay/solution.h"
#include "game/core/data_controller.h"
#include "game/core/global_controller.h"
#include "game/core/level_controller.h"
#include "game/core/stage_controller.h"
#include "game/ui/game_ui_controller.h"
#include "tests/game/support/game_test.h"
#include "tests/game/support/stage_session.h"
#include "tests/game/ui/selector_session.h"

namespace {

using game::DataController;
using game::GlobalController;
using game::LevelController;
using game::StageController;
using game::StageScreen;

class WholeGameTest : public testing_support::GameTest {
 protected:
  void SetUp() override { GlobalController::SetRegionOverride("US"); }
  void TearDown() override { session.Quit(); }

  // A new process on the same data folder: fresh statics, the start-up scene, then the stage.
  void Launch() {
    session.Start();
    WaitForVisit();
  }
  void WaitForVisit() { session.WaitForVisit(30); }  // the start sequence and the cover's reveal

  // Plays the placed level with the gestures of its solution, up to its end screen.
  void PlayPlacedLevel() {
    const LevelController* levels = LevelController::Instance();
    ASSERT_TRUE(levels && levels->Level);
    std::string error;
    const auto solution = game::autoplay::ReadSolution(
        std::filesystem::path(TRICKSTER_CONTENT_DIR) / game::autoplay::SolutionPathFor(levels->LoadedLevel), error);
    ASSERT_TRUE(solution) << error;
    game::autoplay::Fingers fingers(*session, &levels->Level->Object());
    for (const game::autoplay::Step& step : solution->steps) {
      auto gesture = game::autoplay::MakeGesture(step);
      ASSERT_TRUE(session.RunUntil([&] { return gesture->Tick(fingers); }));
    }
    fingers.LetGo();
    ASSERT_TRUE(session.RunUntil([] { return StageController::Instance()->EndScreenShown(); })) << levels->LoadedLevel << " was not won";
  }
  // From the win screen on to the next level, closing the rating popup and skipping the
  // special-level offer where they come up.
  void GoOnFromTheWinScreen() {
    session.Step(60);  // the end screen comes in
    Press("/GameUI/Canvas/ResultLabel/Win/Next");
    session.Step(30);
    const eng::GameObject* rating = session->ActiveScene().Find("GameUI/Canvas/RateUs");
    if (rating && rating->ActiveInHierarchy()) {
      Press("/GameUI/Canvas/RateUs/Panel/Stars/Star1");
      session.Step(30);  // it closes, and the offer may open
    }
    if (OfferIsUp()) {
      ASSERT_TRUE(session.RunUntil([&] { return session->ActiveScene().Find("GameUI/Canvas/SpecialLevelOffer/Panel/Skip")->ActiveInHierarchy(); }));
      Press("/GameUI/Canvas/SpecialLevelOffer/Panel/Skip");
    }
    WaitForVisit();
  }
  bool OfferIsUp() {
    const game::GameUIController* ui = game::GameUIController::Instance();
    return ui && ui->specialOfferUI && ui->specialOfferUI->IsShown();
  }
  // The transition cover is gone and lets presses through.
  static bool CoverIsClear() {
    const game::GameUIController* ui = game::GameUIController::Instance();
    return ui && ui->cover && ui->cover->color.a == 0 && !ui->cover->raycastTarget;
  }
  // Presses a control of the interface with a finger, as a player does.
  void Press(const std::string& path) {
    game::autoplay::Fingers fingers(*session, nullptr);
    fingers.Down(0, fingers.ScreenOf({path}));
    session.Step(2);
    fingers.Up(0);
    session.Step();
  }
  // The progress record as it is on disk now, read by a second look at the store.
  nlohmann::json SavedProgress() const {
    auto disk = eng::PrefStore::Open(session.DataDir());
    const std::string text = disk->GetString(game::pref_key::kGameData);
    return text.empty() ? nlohmann::json() : nlohmann::json::parse(text);
  }

  testing_support::StageSession session;
};

TEST_F(WholeGameTest, TheFirstLaunchPlaysLevelOneAndEachWinIsSavedAndLeadsOnToTheNextLevel) {
  Launch();
  EXPECT_EQ(GlobalController::CurrentStage, StageScreen::InGame) << "no home screen on the very first launch";
  ASSERT_EQ(session.PlacedLevel(), "Level_1");
  const game::GameUIController* ui = game::GameUIController::Instance();
  ASSERT_TRUE(ui && ui->inGameBar && ui->inGameBar->btnHint);
  EXPECT_FALSE(ui->inGameBar->btnHint->Object().Parent()->ActiveSelf()) << "the tutorial shows its own hand instead of a hint to buy";

  PlayPlacedLevel();
  EXPECT_EQ(DataController::Instance()->Data.LevelIndex, 2);
  EXPECT_EQ(GlobalController::CurrentLevelIndex, 2);
  EXPECT_EQ(SavedProgress().value("LevelIndex", 0), 2) << "the win is on disk before the player goes on";

  session.Step(60);  // the end screen comes in
  Press("/GameUI/Canvas/ResultLabel/Win/Next");
  WaitForVisit();
  ASSERT_EQ(session.PlacedLevel(), "Level_2");
  EXPECT_EQ(GlobalController::CurrentStage, StageScreen::InGame);

  PlayPlacedLevel();
  EXPECT_EQ(SavedProgress().value("LevelIndex", 0), 3);

  Launch();
  EXPECT_EQ(GlobalController::CurrentStage, StageScreen::Home) << "a later launch opens on the home screen";
  EXPECT_EQ(DataController::Instance()->Data.LevelIndex, 3);
  EXPECT_EQ(GlobalController::CurrentLevelIndex, 3) << "and its play control goes on from the saved level";
}

// The main levels built, counted from the content folder: Level_1 to Level_N all present.
int BuiltLevels() {
  const std::filesystem::path folder = std::filesystem::path(TRICKSTER_CONTENT_DIR) / "StageLevel";
  int n = 0;
  while (std::filesystem::exists(folder / ("Level_" + std::to_string(n + 1) + ".json"))) ++n;
  return n;
}

TEST_F(WholeGameTest, PastTheLastBuiltLevelThePlayerLandsOnLevelOneAndALaterLaunchPlaysItToo) {
  const int built = BuiltLevels();
  ASSERT_GE(built, 2);
  Launch();
  for (int n = 1; n <= built; ++n) {
    ASSERT_EQ(session.PlacedLevel(), "Level_" + std::to_string(n));
    PlayPlacedLevel();
    GoOnFromTheWinScreen();
  }
  const std::string next = "关卡 " + std::to_string(built + 1);
  EXPECT_EQ(GlobalController::CurrentLevelIndex, built + 1);
  EXPECT_EQ(session.PlacedLevel(), "Level_1") << "the levels start again from the first";
  const game::GameUIController* ui = game::GameUIController::Instance();
  EXPECT_EQ(ui->inGameBar->levelCurrent->text, next) << "the title keeps counting";
  session.Run(0.5);
  EXPECT_TRUE(CoverIsClear());
  PlayPlacedLevel();

  Launch();
  ASSERT_EQ(GlobalController::CurrentStage, StageScreen::Home);
  EXPECT_EQ(game::GameUIController::Instance()->homeScreen->txtHomeLevel->text, "关卡 " + std::to_string(built + 2));
  Press("/GameUI/Canvas/Home/Play");
  session.Run(1);
  // Level built + 2 plays its own template where one was built out of order, else the second.
  const int later = built + 2;
  const bool builtOutOfOrder =
      std::filesystem::exists(std::filesystem::path(TRICKSTER_CONTENT_DIR) / "StageLevel" / ("Level_" + std::to_string(later) + ".json"));
  EXPECT_EQ(session.PlacedLevel(), "Level_" + std::to_string(builtOutOfOrder ? later : 2))
      << "the home screen's play control starts the level it shows";
  EXPECT_TRUE(CoverIsClear());
}

TEST_F(WholeGameTest, ALevelThatCannotStartLeavesTheCoverForTheHomeScreen) {
  Launch();
  eng::log::Capture lines;
  // One past the shipped catalogue: a special level not built.
  const int unbuilt = static_cast<int>(game::LevelController::Instance()->ListLevelSpecials.size()) + 1;
  StageController::Instance()->ForceStartLevelSpecial(unbuilt);
  WaitForVisit();
  session.Run(1);
  EXPECT_EQ(session.PlacedLevel(), "");
  EXPECT_EQ(GlobalController::CurrentStage, StageScreen::Home);
  EXPECT_TRUE(CoverIsClear());
  EXPECT_EQ(game::GameUIController::Instance()->homeScreen->startUI->alpha, 1);
  EXPECT_TRUE(lines.Contains("Special level " + std::to_string(unbuilt) + " cannot start: back to the home screen"));

  Press("/GameUI/Canvas/Home/Play");
  session.Run(1);
  EXPECT_EQ(session.PlacedLevel(), "Level_1") << "the home screen still leads on";
}

TEST_F(WholeGameTest, AfterARestartedLevelIsWonHomeShowsAndPlaysTheNextLevel) {
  Launch();
  PlayPlacedLevel();
  GoOnFromTheWinScreen();
  ASSERT_EQ(session.PlacedLevel(), "Level_2");
  Press("/GameUI/Canvas/InGameUI/Top/Restart");
  WaitForVisit();
  ASSERT_EQ(session.PlacedLevel(), "Level_2");
  PlayPlacedLevel();
  session.Step(60);
  Press("/GameUI/Canvas/ResultLabel/Win/Home");
  WaitForVisit();
  ASSERT_EQ(GlobalController::CurrentStage, StageScreen::Home);
  EXPECT_EQ(game::GameUIController::Instance()->homeScreen->txtHomeLevel->text, "关卡 3");
  Press("/GameUI/Canvas/Home/Play");
  session.Run(1);
  EXPECT_EQ(session.PlacedLevel(), "Level_3") << "play starts the level the home screen shows";
}

TEST_F(WholeGameTest, AfterARestartedLevelIsWonTheSelectorsWayHomeShowsAndPlaysTheNextLevel) {
  Launch();
  PlayPlacedLevel();
  GoOnFromTheWinScreen();
  Press("/GameUI/Canvas/InGameUI/Top/Restart");
  WaitForVisit();
  ASSERT_EQ(session.PlacedLevel(), "Level_2");
  PlayPlacedLevel();
  session.Step(60);
  Press("/GameUI/Canvas/ResultLabel/Win/Levels");
  WaitForVisit();
  session.Run(1);
  Press("/GameUI/Canvas/LevelSelector/Panel/Close");
  session.Run(1);
  ASSERT_EQ(GlobalController::CurrentStage, StageScreen::Home);
  EXPECT_EQ(game::GameUIController::Instance()->homeScreen->txtHomeLevel->text, "关卡 3");
  Press("/GameUI/Canvas/Home/Play");
  session.Run(1);
  EXPECT_EQ(session.PlacedLevel(), "Level_3") << "play starts the level the home screen shows";
}

TEST_F(WholeGameTest, LevelOneReplayedThroughTheSelectorFromHomeLeavesTheProgressAsItWas) {
  Launch();
  PlayPlacedLevel();
  const nlohmann::json progress = SavedProgress();
  ASSERT_EQ(progress.value("LevelIndex", 0), 2);
  session.Step(60);
  Press("/GameUI/Canvas/ResultLabel/Win/Home");
  WaitForVisit();
  ASSERT_EQ(GlobalController::CurrentStage, StageScreen::Home);
  Press("/GameUI/Canvas/Home/Levels");
  session.Run(1);
  ASSERT_EQ(GlobalController::CurrentStage, StageScreen::LevelSelector);
  Press("/GameUI/Canvas/LevelSelector/Panel/List/Grid/LevelItem/Play");  // the first entry
  WaitForVisit();
  ASSERT_EQ(session.PlacedLevel(), "Level_1");
  EXPECT_EQ(GlobalController::CurrentLevelIndex, 1);
  EXPECT_EQ(SavedProgress(), progress) << "choosing a level done changes nothing saved";

  PlayPlacedLevel();
  EXPECT_EQ(SavedProgress().value("LevelIndex", 0), 2) << "the win goes back to the level in order";
  EXPECT_EQ(SavedProgress()["Levels"], progress["Levels"]);
  EXPECT_EQ(GlobalController::CurrentLevelIndex, 2);
}

TEST_F(WholeGameTest, LeavingALevelForTheSelectorLeavesNothingOfTheLevelOnTheStage) {
  Launch();
  eng::Camera* camera = session->MainCamera();
  ASSERT_NE(camera, nullptr);
  const eng::Vec3 stagePosition = camera->Object().GetTransform().Position();
  const float stageSize = camera->orthographicSize;
  PlayPlacedLevel();
  // What a level script may leave outside its root: an object it moved out, the camera it moved.
  const eng::Ref<eng::GameObject> stray(session->CreateObject("MovedOutOfTheLevel"));
  camera->Object().GetTransform().SetPosition(stagePosition + eng::Vec3{2, 1, 0});
  camera->orthographicSize = stageSize * 0.5f;
  session.Step(60);
  Press("/GameUI/Canvas/ResultLabel/Win/Levels");
  WaitForVisit();
  session.Run(1);
  EXPECT_EQ(GlobalController::CurrentStage, StageScreen::LevelSelector);
  EXPECT_TRUE(game::GameUIController::Instance()->levelSelectorUI->Object().ActiveInHierarchy());
  EXPECT_EQ(session.PlacedLevel(), "");
  EXPECT_FALSE(stray);
  ASSERT_NE(session->MainCamera(), nullptr);
  EXPECT_EQ(session->MainCamera()->Object().GetTransform().Position(), stagePosition);
  EXPECT_FLOAT_EQ(session->MainCamera()->orthographicSize, stageSize);
  EXPECT_TRUE(CoverIsClear());
}

TEST_F(WholeGameTest, TwoQuickPressesOfNextAtARatingLevelPayTheCoinsOnce) {
  Launch();
  for (int n = 1; n <= 2; ++n) {
    PlayPlacedLevel();
    GoOnFromTheWinScreen();
  }
  ASSERT_EQ(session.PlacedLevel(), "Level_3");
  const int coins = DataController::Instance()->Data.Coin;
  PlayPlacedLevel();
  ASSERT_EQ(DataController::Instance()->Data.LevelIndex % 4, 0) << "the rating popup comes up after this win";
  session.Step(60);
  Press("/GameUI/Canvas/ResultLabel/Win/Next");
  Press("/GameUI/Canvas/ResultLabel/Win/Next");
  EXPECT_EQ(DataController::Instance()->Data.Coin, coins + StageController::Instance()->earning);
  EXPECT_EQ(SavedProgress().value("Coin", 0), coins + StageController::Instance()->earning);
  session.Step(30);
  Press("/GameUI/Canvas/RateUs/Panel/Stars/Star1");
  WaitForVisit();
  EXPECT_EQ(session.PlacedLevel(), "Level_4");
  EXPECT_EQ(DataController::Instance()->Data.Coin, coins + StageController::Instance()->earning);
}

// The road into special levels: wins of main levels until the offer comes after level 6, a video
// watched to its end for it, the special level played by its solution and won, and then the main
// levels go on where they stood.
TEST_F(WholeGameTest, TheSpecialLevelOfferedAfterLevelSixIsPlayedForAVideoAndTheMainLevelsGoOn) {
  selector_testing::HeldRewards videos;  // the player watches each video to its end when granted
  Launch();
  DataController::Instance()->Data.LevelIndex = 5;
  DataController::Instance()->Data.Levels = {1, 2, 3, 4};
  DataController::Instance()->SaveData();
  Launch();
  Press("/GameUI/Canvas/Home/Play");
  session.Run(1);
  ASSERT_EQ(session.PlacedLevel(), "Level_5");
  PlayPlacedLevel();
  GoOnFromTheWinScreen();
  ASSERT_EQ(session.PlacedLevel(), "Level_6") << "no offer after level 5";
  PlayPlacedLevel();

  session.Step(60);
  Press("/GameUI/Canvas/ResultLabel/Win/Next");
  session.Step(30);
  ASSERT_TRUE(OfferIsUp());
  const int offered = GlobalController::CurrentLevelSpecialIndex;
  const game::LevelAsset entry = LevelController::Instance()->ListLevelSpecials.at(offered);
  EXPECT_EQ(game::GameUIController::Instance()->specialOfferUI->levelAvatar->sprite.name, entry.Avatar.name);
  Press("/GameUI/Canvas/SpecialLevelOffer/Panel/Play");
  ASSERT_EQ(videos.placements, std::vector<std::string>{"Special"});
  videos.GrantAll();
  WaitForVisit();
  ASSERT_EQ(LevelController::Instance()->LoadedLevel, entry.Prefab.path);
  EXPECT_EQ(GlobalController::CurrentLevelType, game::LevelType::Special);
  session.Run(0.5);
  EXPECT_TRUE(CoverIsClear());
  PlayPlacedLevel();
  EXPECT_EQ(SavedProgress()["ListLevelSpecialPlayed"], nlohmann::json::array({offered}));
  EXPECT_EQ(SavedProgress().value("LevelIndex", 0), 7) << "a special level's win leaves the main levels where they stood";

  GoOnFromTheWinScreen();
  EXPECT_EQ(session.PlacedLevel(), "Level_7");
  EXPECT_EQ(GlobalController::CurrentLevelType, game::LevelType::Main);
  const game::InGameBar& bar = *game::GameUIController::Instance()->inGameBar;
  EXPECT_TRUE(bar.btnNextLevel->Object().ActiveSelf() && bar.btnSeclectSpecialLevel->Object().ActiveSelf())
      << "the bar of a main level";
  EXPECT_EQ(bar.level7->text, "7") << "level 7 writes its number in its own title";
}

}  // namespace
