// Level 7's title "关卡 7" stands in the world so that the level can drag its 7 out; the rest of
// it must still behave as the in-game bar's title does: gone when the bar's top row hides for the
// ring, and gone with the bar under the win screen. Played in the whole game with the level's own
// solution.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/renderable.h"
#include "game/autoplay/fingers.h"
#include "game/autoplay/gestures.h"
#include "game/autoplay/solution.h"
#include "game/core/global_controller.h"
#include "game/core/level_controller.h"
#include "game/core/stage_controller.h"
#include "game/ui/game_ui_controller.h"
#include "tests/game/support/game_test.h"
#include "tests/game/support/stage_session.h"

namespace {

using game::GlobalController;

class Level7TitleTest : public testing_support::GameTest {
 protected:
  void SetUp() override { GlobalController::SetRegionOverride("US"); }
  void TearDown() override { session.Quit(); }
  // Whether the words "关卡" of level 7's title are drawn.
  bool WordsShow() {
    const eng::GameObject* words = session->ActiveScene().Find("GameUI/Level7Frame/Prefix");
    const auto* text = words ? words->GetComponent<eng::Renderable>() : nullptr;
    return text && words->ActiveInHierarchy() && text->Enabled() && text->color.a > 0;
  }

  testing_support::StageSession session;
};

TEST_F(Level7TitleTest, TheTitlesWordsGoWhenTheBarsTopRowHidesAndStayGoneOnTheWinScreen) {
  session.Launch();
  game::StageController::Instance()->ForceStartLevel(7);
  session.WaitForVisit();
  session.Run(0.5);
  const game::LevelController* levels = game::LevelController::Instance();
  ASSERT_EQ(session.PlacedLevel(), "Level_7");
  EXPECT_TRUE(WordsShow()) << "the title reads 关卡 7 while the level is played";

  std::string error;
  const auto solution = game::autoplay::ReadSolution(
      std::filesystem::path(TRICKSTER_CONTENT_DIR) / game::autoplay::SolutionPathFor(levels->LoadedLevel), error);
  ASSERT_TRUE(solution) << error;
  const eng::GameObject* top = game::GameUIController::Instance()->inGameBar->Top.Get();
  int framesShownWithoutTheRow = 0;
  game::autoplay::Fingers fingers(*session, &levels->Level->Object());
  auto watch = [&] {
    if (!top->ActiveInHierarchy() && WordsShow()) ++framesShownWithoutTheRow;
  };
  for (const game::autoplay::Step& step : solution->steps) {
    auto gesture = game::autoplay::MakeGesture(step);
    ASSERT_TRUE(session.RunUntil([&] {
      watch();
      return gesture->Tick(fingers);
    }));
  }
  fingers.LetGo();
  ASSERT_TRUE(session.RunUntil([&] {
    watch();
    return game::StageController::Instance()->EndScreenShown();
  }));
  session.Run(0.5);
  EXPECT_FALSE(top->ActiveInHierarchy()) << "the ring hid the top row";
  EXPECT_EQ(framesShownWithoutTheRow, 0) << "the words stayed through the ring and the flight";
  EXPECT_FALSE(WordsShow()) << "nor do they show on the win screen";
}

}  // namespace
