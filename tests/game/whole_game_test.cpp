// The whole game as it ships, from a fresh data folder: the start-up scene, the stage, the real
// interface and levels, played with the levels' own solutions through injected input. The first
// launch goes straight into level 1; each win is saved and the end screen's next control leads on
// to the following level; a later launch keeps the progress.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>

#include <nlohmann/json.hpp>

#include "engine/core/engine.h"
#include "engine/storage/prefs.h"
#include "game/autoplay/fingers.h"
#include "game/autoplay/gestures.h"
#include "game/autoplay/solution.h"
#include "game/core/data_controller.h"
#include "game/core/global_controller.h"
#include "game/core/level_controller.h"
#include "game/core/stage_controller.h"
#include "game/ui/game_ui_controller.h"
#include "tests/support/test_engine.h"

namespace {

using game::DataController;
using game::GlobalController;
using game::LevelController;
using game::StageController;
using game::StageScreen;

constexpr int kFrameLimit = 60 * 90;  // a minute and a half of play for any wait

class WholeGameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dataDir = std::filesystem::temp_directory_path() /
              ("whole_game_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::filesystem::remove_all(dataDir);
    GlobalController::SetRegionOverride("US");
  }
  void TearDown() override {
    engine.reset();
    GlobalController::SetRegionOverride("");
    std::filesystem::remove_all(dataDir);
  }

  // A new process on the same data folder: fresh statics, the start-up scene, then the stage.
  void Launch() {
    engine.reset();
    GlobalController::ResetStatics();
    engine = std::make_unique<testing_support::TestEngine>();
    (*engine)->SetPrefs(eng::PrefStore::Open(dataDir));
    (*engine)->LoadScene("Splash");
    WaitForVisit();
  }
  // Scenes load on a worker thread: give it a moment each frame, as a real frame would.
  void Step() {
    engine->Step();
    std::this_thread::sleep_for(std::chrono::microseconds(200));
  }
  template <class Done>
  bool RunUntil(Done done) {
    for (int i = 0; i < kFrameLimit; ++i) {
      if (done()) return true;
      Step();
    }
    return done();
  }
  // Until a visit of the stage scene has settled: its level placed, or its home screen up.
  void WaitForVisit() {
    const int loads = (*engine)->SceneLoadCount();
    ASSERT_TRUE(RunUntil([&] {
      return (*engine)->SceneLoadCount() > loads && (*engine)->ActiveScene().Name() == "Game" && StageController::Instance() &&
             GlobalController::CurrentStage != StageScreen::None;
    })) << "the stage scene did not open";
    for (int i = 0; i < 30; ++i) Step();  // the start sequence and the cover's reveal
  }
  std::string PlacedLevel() const {
    const LevelController* levels = LevelController::Instance();
    return levels && levels->Level ? levels->Level->Object().Name() : "";
  }

  // Plays the placed level with the gestures of its solution, up to its end screen.
  void PlayPlacedLevel() {
    const LevelController* levels = LevelController::Instance();
    ASSERT_TRUE(levels && levels->Level);
    std::string error;
    const auto solution = game::autoplay::ReadSolution(
        std::filesystem::path(TRICKSTER_CONTENT_DIR) / game::autoplay::SolutionPathFor(levels->LoadedLevel), error);
    ASSERT_TRUE(solution) << error;
    game::autoplay::Fingers fingers(**engine, &levels->Level->Object());
    for (const game::autoplay::Step& step : solution->steps) {
      auto gesture = game::autoplay::MakeGesture(step);
      ASSERT_TRUE(RunUntil([&] { return gesture->Tick(fingers); }));
    }
    fingers.LetGo();
    ASSERT_TRUE(RunUntil([] { return StageController::Instance()->EndScreenShown(); })) << levels->LoadedLevel << " was not won";
  }
  // Presses a control of the interface with a finger, as a player does.
  void Press(const std::string& path) {
    game::autoplay::Fingers fingers(**engine, nullptr);
    fingers.Down(0, fingers.ScreenOf({path}));
    Step();
    Step();
    fingers.Up(0);
    Step();
  }
  // The progress record as it is on disk now, read by a second look at the store.
  nlohmann::json SavedProgress() const {
    auto disk = eng::PrefStore::Open(dataDir);
    const std::string text = disk->GetString(std::string(DataController::kPackageName) + ".gamedata");
    return text.empty() ? nlohmann::json() : nlohmann::json::parse(text);
  }

  std::filesystem::path dataDir;
  std::unique_ptr<testing_support::TestEngine> engine;
};

TEST_F(WholeGameTest, TheFirstLaunchPlaysLevelOneAndEachWinIsSavedAndLeadsOnToTheNextLevel) {
  Launch();
  EXPECT_EQ(GlobalController::CurrentStage, StageScreen::InGame) << "no home screen on the very first launch";
  ASSERT_EQ(PlacedLevel(), "Level_1");
  const game::GameUIController* ui = game::GameUIController::Instance();
  ASSERT_TRUE(ui && ui->btnHint);
  EXPECT_FALSE(ui->btnHint->Object().Parent()->ActiveSelf()) << "the tutorial shows its own hand instead of a hint to buy";

  PlayPlacedLevel();
  EXPECT_EQ(DataController::Instance()->Data.LevelIndex, 2);
  EXPECT_EQ(GlobalController::CurrentLevelIndex, 2);
  EXPECT_EQ(SavedProgress().value("LevelIndex", 0), 2) << "the win is on disk before the player goes on";

  for (int i = 0; i < 60; ++i) Step();  // the end screen comes in
  Press("/GameUI/Canvas/ResultLabel/Win/Next");
  WaitForVisit();
  ASSERT_EQ(PlacedLevel(), "Level_2");
  EXPECT_EQ(GlobalController::CurrentStage, StageScreen::InGame);

  PlayPlacedLevel();
  EXPECT_EQ(SavedProgress().value("LevelIndex", 0), 3);

  Launch();
  EXPECT_EQ(GlobalController::CurrentStage, StageScreen::Home) << "a later launch opens on the home screen";
  EXPECT_EQ(DataController::Instance()->Data.LevelIndex, 3);
  EXPECT_EQ(GlobalController::CurrentLevelIndex, 3) << "and its play control goes on from the saved level";
}

}  // namespace
