// The whole game on phones and tablets of other shapes than the design's 9:16: the stage camera
// keeps the design width of every level in view (a narrower screen sees more height, a wider one
// more width), and level 7's title number, which stands in the world, still sits on the bar's
// title.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>

#include "engine/core/camera.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "game/core/global_controller.h"
#include "game/core/stage_controller.h"
#include "game/ui/game_ui_controller.h"
#include "tests/game/support/game_test.h"
#include "tests/game/support/stage_session.h"

namespace {

using game::GlobalController;

struct Shape {
  const char* name;
  eng::Vec2 pixels;
};
void PrintTo(const Shape& shape, std::ostream* out) { *out << shape.name; }

class ScreenShapeTest : public testing_support::GameTestWithParam<Shape> {
 protected:
  void SetUp() override { GlobalController::SetRegionOverride("US"); }
  void TearDown() override { session.Quit(); }
  void LaunchOn(eng::Vec2 pixels) {
    session.Start();
    session->SetScreenSize(pixels);
    session.WaitForVisit();
  }

  testing_support::StageSession session;
};

TEST_P(ScreenShapeTest, TheCameraKeepsTheDesignWidthInViewAndLevel7sNumberSitsOnTheTitle) {
  const Shape shape = GetParam();
  LaunchOn(shape.pixels);
  const eng::Camera* camera = session->MainCamera();
  ASSERT_TRUE(camera);
  const eng::Vec2 design = GlobalController::FixedStageResolution;
  const float designHalfHeight = 8;  // the stage scene's camera size, made for 9:16
  const float designHalfWidth = designHalfHeight * design.x / design.y;
  const float aspect = shape.pixels.x / shape.pixels.y;
  EXPECT_NEAR(camera->orthographicSize, std::max(designHalfHeight * (design.x / design.y) / aspect, designHalfHeight), 1e-3);
  EXPECT_GE(camera->HalfWidth(), designHalfWidth - 1e-3) << "the sides of the levels are in view";
  EXPECT_GE(camera->orthographicSize, designHalfHeight) << "and so are their tops and bottoms";

  game::StageController::Instance()->ForceStartLevel(7);
  session.WaitForVisit();
  session.Run(0.5);
  const game::InGameBar* bar = game::GameUIController::Instance()->inGameBar.Get();
  ASSERT_TRUE(bar && bar->level7 && bar->level7->Object().ActiveInHierarchy());
  const eng::Vec2 frame = session->MainCamera()->WorldToScreen(bar->level7->Object().Parent()->GetTransform().Position().xy());
  const eng::Vec2 title = bar->levelCurrent->ScreenCenter();
  EXPECT_NEAR(frame.x, title.x, 2);
  EXPECT_NEAR(frame.y, title.y, 2);
}

INSTANTIATE_TEST_SUITE_P(Screens, ScreenShapeTest,
                         ::testing::Values(Shape{"Design_1080x1920", {1080, 1920}}, Shape{"TallPhone_1080x2340", {1080, 2340}},
                                           Shape{"TallerPhone_1080x2400", {1080, 2400}}, Shape{"Tablet_1536x2048", {1536, 2048}}),
                         [](const ::testing::TestParamInfo<Shape>& param) { return std::string(param.param.name); });

}  // namespace
