// The game's own scenes with their interface: the first launch lifts the cover on level 1 with its
// title, a win brings the win screen in over the confetti, its next control reloads the stage
// behind the cover, and the next launch opens on the home screen.
#include <gtest/gtest.h>

#include <filesystem>
#include <thread>

#include "engine/core/engine.h"
#include "engine/input/input.h"
#include "engine/storage/prefs.h"
#include "game/core/global_controller.h"
#include "game/core/stage_controller.h"
#include "game/core/stage_screens.h"
#include "game/ui/game_ui_controller.h"
#include "tests/support/test_engine.h"

namespace {

using game::GameUIController;
using game::GlobalController;
using game::StageController;

class StageVisitTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // One folder per test: CTest runs the tests of this suite side by side.
    dataDir = std::filesystem::temp_directory_path() /
              ("screens_stage_visit_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::filesystem::remove_all(dataDir);
    GlobalController::SetRegionOverride("US");
  }
  void TearDown() override {
    engine.reset();
    GlobalController::SetRegionOverride("");
    GlobalController::ResetStatics();
    std::filesystem::remove_all(dataDir);
  }
  void Launch() {
    engine.reset();
    GlobalController::ResetStatics();
    engine = std::make_unique<testing_support::TestEngine>();
    (*engine)->SetPrefs(eng::PrefStore::Open(dataDir));
    (*engine)->LoadScene("Splash");
    WaitForVisit();
  }
  // Scenes load on a worker thread: give it a moment each frame, as a real frame would.
  void Run(double seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5); ++i) {
      engine->Step();
      std::this_thread::sleep_for(std::chrono::microseconds(300));
    }
  }
  void WaitForVisit() {
    const int loads = (*engine)->SceneLoadCount();
    for (int i = 0; i < 3000 && ((*engine)->SceneLoadCount() == loads || !StageController::Instance() ||
                                 (*engine)->ActiveScene().Name() != "Game");
         ++i)
      Run(1.0 / 60);
    ASSERT_EQ((*engine)->ActiveScene().Name(), "Game");
    Run(3.0 / 60);  // the visit's start sequence
  }
  GameUIController& ui() { return *GameUIController::Instance(); }

  std::filesystem::path dataDir;
  std::unique_ptr<testing_support::TestEngine> engine;
};

TEST_F(StageVisitTest, FirstLaunchWinAndNextLevelThroughTheScreens) {
  Launch();
  ASSERT_NE(GameUIController::Instance(), nullptr);
  EXPECT_EQ(game::Screens::Get(), GameUIController::Instance()) << "the stage flow drives these screens";
  Run(0.6);
  EXPECT_FLOAT_EQ(ui().cover->color.a, 0);
  EXPECT_FLOAT_EQ(ui().inGameUI->Alpha(), 1);
  EXPECT_FLOAT_EQ(ui().startUI->Alpha(), 0);
  EXPECT_EQ(ui().levelCurrent->text, "关卡 1");

  StageController::Instance()->End(true);
  Run(0.2);
  EXPECT_TRUE(ui().eVictory->IsPlaying());
  EXPECT_FALSE(ui().inGameUI->blocksRaycasts);
  Run(0.8);
  EXPECT_FLOAT_EQ(ui().resultWin->Alpha(), 1);
  ASSERT_TRUE(ui().resultWin->blocksRaycasts);

  const int loads = (*engine)->SceneLoadCount();
  const eng::Vec2 next = ui().resultWin->Object().Find("Next")->GetComponent<eng::UIElement>()->ScreenCenter();
  (*engine)->GetInput().InjectPointerDown(0, next);
  Run(1.0 / 60);
  (*engine)->GetInput().InjectPointerUp(0, next);
  Run(1.0 / 60);
  EXPECT_TRUE(ui().cover->raycastTarget);
  Run(0.35);
  EXPECT_FLOAT_EQ(ui().cover->color.a, 1);
  WaitForVisit();
  EXPECT_GT((*engine)->SceneLoadCount(), loads);
  EXPECT_EQ(GlobalController::CurrentLevelIndex, 2);
}

TEST_F(StageVisitTest, TheNextLaunchOpensOnTheHomeScreen) {
  Launch();
  Launch();
  Run(0.6);
  EXPECT_EQ(GlobalController::CurrentStage, game::StageScreen::Home);
  EXPECT_FLOAT_EQ(ui().startUI->Alpha(), 1);
  EXPECT_TRUE(ui().startUI->blocksRaycasts);
  EXPECT_FLOAT_EQ(ui().inGameUI->Alpha(), 0);
  EXPECT_FLOAT_EQ(ui().cover->color.a, 0);
  EXPECT_EQ(ui().txtHomeLevel->text, "关卡 1");
}

}  // namespace
