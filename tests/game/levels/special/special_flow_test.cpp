// A special level played in the whole game as a player plays it: chosen in the special selector,
// it shows the hint control but no level title, skip control or special-selector control, ends
// like a main level with its win screen, records no main level, and the next control goes back to
// the main level the player was up to.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/camera.h"
#include "game/autoplay/fingers.h"
#include "game/autoplay/gestures.h"
#include "game/autoplay/solution.h"
#include "game/core/data_controller.h"
#include "game/core/global_controller.h"
#include "game/core/level_controller.h"
#include "game/core/stage_controller.h"
#include "game/ui/game_ui_controller.h"
#include "game/ui/in_game_bar.h"
#include "tests/game/support/game_test.h"
#include "tests/game/support/stage_session.h"

namespace {

namespace fs = std::filesystem;
using game::GlobalController;
using game::LevelType;
using game::StageController;

class SpecialLevelFlow : public testing_support::GameTestWithParam<int> {
 protected:
  void SetUp() override { GlobalController::SetRegionOverride("US"); }
  void TearDown() override {
    session.Quit();
    GlobalController::SetRegionOverride("");
  }
  static bool Shown(const eng::Component* c) { return c && c->Object().ActiveInHierarchy(); }

  testing_support::StageSession session;
};

TEST_P(SpecialLevelFlow, EndsLikeAMainLevelAndGoesBackToTheMainLevels) {
  session.Launch();
  game::GameData& data = game::DataController::Instance()->Data;
  data.Levels = {1, 2, 3, 4, 5, 6};
  data.LevelIndex = GlobalController::CurrentLevelIndex = 7;
  StageController::Instance()->ForceStartLevelSpecial(GetParam());
  session.WaitForVisit();
  session.Run(0.5);
  const game::LevelController* levels = game::LevelController::Instance();
  ASSERT_TRUE(levels && levels->Level);
  EXPECT_EQ(levels->LoadedLevel, "Special/Level_" + std::to_string(GetParam()));

  const game::InGameBar& bar = *game::GameUIController::Instance()->inGameBar;
  EXPECT_FALSE(Shown(bar.levelCurrent.Get())) << "no level title";
  EXPECT_FALSE(Shown(bar.btnNextLevel.Get())) << "no skip control";
  EXPECT_FALSE(Shown(bar.btnSeclectSpecialLevel.Get())) << "no special-selector control";
  EXPECT_TRUE(bar.btnHint && bar.btnHint->Object().Parent()->ActiveInHierarchy()) << "the hint is sold";

  std::string error;
  const auto solution = game::autoplay::ReadSolution(
      fs::path(TRICKSTER_CONTENT_DIR) / game::autoplay::SolutionPathFor(levels->LoadedLevel), error);
  ASSERT_TRUE(solution) << error;
  game::autoplay::Fingers fingers(*session, &levels->Level->Object());
  for (const auto& step : solution->steps) {
    if (StageController::Instance()->IsOver) break;
    auto gesture = game::autoplay::MakeGesture(step);
    ASSERT_TRUE(session.RunUntil([&] { return gesture->Tick(fingers); }, 60 * 5));
  }
  fingers.LetGo();
  ASSERT_TRUE(session.RunUntil([] { return StageController::Instance()->EndScreenShown(); }, 60 * 6));
  EXPECT_EQ(data.Levels, (std::vector<int>{1, 2, 3, 4, 5, 6})) << "a special win records no main level";
  EXPECT_EQ(data.LevelIndex, 7);

  StageController::Instance()->Next();
  session.WaitForVisit();
  EXPECT_EQ(GlobalController::CurrentLevelType, LevelType::Main);
  EXPECT_EQ(session.PlacedLevel(), "Level_7");
  EXPECT_TRUE(Shown(game::GameUIController::Instance()->inGameBar->levelCurrent.Get()));
}

INSTANTIATE_TEST_SUITE_P(Catalogue, SpecialLevelFlow, ::testing::Range(1, 6),
                         [](const ::testing::TestParamInfo<int>& p) { return "Special_" + std::to_string(p.param); });

// The wedding pans the view across its wide garden: leaving it for the level selector with the
// view panned leaves the stage's camera where the stage keeps it.
TEST_F(SpecialLevelFlow, TheWeddingsPannedViewDoesNotOutliveIt) {
  session.Launch();
  eng::Camera* camera = session->MainCamera();
  ASSERT_NE(camera, nullptr);
  const eng::Vec3 home = camera->Object().GetTransform().Position();
  StageController::Instance()->ForceStartLevelSpecial(3);
  session.WaitForVisit();
  session.Run(0.5);
  ASSERT_EQ(game::LevelController::Instance()->LoadedLevel, "Special/Level_3");
  game::autoplay::Fingers fingers(*session, &game::LevelController::Instance()->Level->Object());
  fingers.Down(0, {900, 500});  // the sky
  session.Step();
  for (float x = 900; x > 100; x -= 40) {
    fingers.Move(0, {x, 500});
    session.Step();
  }
  fingers.Up(0);
  session.Step();
  ASSERT_GT(session->MainCamera()->Object().GetTransform().Position().x, home.x + 1) << "the view was panned";
  StageController::Instance()->GetBackToLevelSelector();
  session.WaitForVisit();
  session.Run(1);
  EXPECT_EQ(GlobalController::CurrentStage, game::StageScreen::LevelSelector);
  ASSERT_NE(session->MainCamera(), nullptr);
  EXPECT_EQ(session->MainCamera()->Object().GetTransform().Position(), home);
}

}  // namespace
