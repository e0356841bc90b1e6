// The camera fit on screens of several shapes, and the end-of-level camera move.
#include <gtest/gtest.h>

#include "engine/core/camera.h"
#include "engine/core/engine.h"
#include "game/presentation/camera_controller.h"
#include "tests/game/support/game_test.h"
#include "tests/support/test_engine.h"
#include "tests/support/case_name.h"

namespace {

// The fit runs once before the first frame, so a test calls Build, sets any further controller
// fields, and only then steps the engine.
class CameraControllerTest : public testing_support::GameTest {
 protected:
  // A rig with the controller, the game camera below it and the interface camera beside it.
  void Build(eng::Vec2 screen, float sceneSize) {
    engine->SetScreenSize(screen);
    eng::GameObject* rig = engine->CreateObject("Rig");
    // None of the three coordinates is zero, so a camera move that should touch y alone would be
    // caught resetting x or z.
    rig->GetTransform().SetLocalPosition({1, 2, -10});
    gameCamera = engine->CreateObject("Main Camera", rig)->AddComponent<eng::Camera>();
    gameCamera->orthographicSize = sceneSize;
    uiCamera = engine->CreateObject("UI Camera")->AddComponent<eng::Camera>();
    // Matches no scene size or expected size used here, so equal sizes after the fit prove that
    // the interface camera was given the game camera's value.
    uiCamera->orthographicSize = 3;
    controller = rig->AddComponent<game::CameraController>();
    controller->GameCamera = gameCamera;
    controller->UICamera = uiCamera;
  }

  testing_support::TestEngine engine;
  eng::Camera* gameCamera = nullptr;
  eng::Camera* uiCamera = nullptr;
  game::CameraController* controller = nullptr;
};

// The expected size is sceneSize × 0.5625 ÷ (width ÷ height), but at least 8. For 1536x2048 and a
// scene size of 12 that is 12 × 0.5625 ÷ 0.75 = 9. The field of view is 35 on that wide shape and
// 40 on the two narrower ones.
struct FitCase {
  eng::Vec2 screen;
  float sceneSize;
  float size;
  float fieldOfView;
};
// GoogleTest finds this by the argument's type and uses it to show the parameter in failure
// messages, in place of a dump of its bytes.
void PrintTo(const FitCase& c, std::ostream* os) { *os << c.screen.x << "x" << c.screen.y << " scene " << c.sceneSize; }

class CameraFitTest : public CameraControllerTest, public ::testing::WithParamInterface<FitCase> {};

TEST_P(CameraFitTest, KeepsTheDesignWidthInViewAndNeverGoesBelowTheMinimum) {
  const FitCase& c = GetParam();
  Build(c.screen, c.sceneSize);
  engine.Step();
  EXPECT_NEAR(gameCamera->orthographicSize, c.size, 1e-4f);
  EXPECT_FLOAT_EQ(uiCamera->orthographicSize, gameCamera->orthographicSize);
  EXPECT_EQ(controller->FieldOfView(), c.fieldOfView);
  // Once only, before the first frame.
  engine.Step(3);
  EXPECT_NEAR(gameCamera->orthographicSize, c.size, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Screens, CameraFitTest,
                         ::testing::Values(FitCase{{1080, 2340}, 5, 8, 40},  // 5 × 0.5625 ÷ 0.4615 ≈ 6.09, raised
                                           FitCase{{1536, 2048}, 5, 8, 35},  // 3.75 on a tablet, raised
                                           FitCase{{1080, 1920}, 5, 8, 40},  // the design shape itself
                                           FitCase{{1080, 2340}, 10, 12.1875f, 40},
                                           FitCase{{1536, 2048}, 12, 9, 35},
                                           FitCase{{1080, 1920}, 10, 10, 40}),
                         testing_support::CaseName());

// An end size of 0 switches the whole move off: the end height is ignored although it is set, and
// the callback is dropped, so a caller can't count on it to go on.
TEST_F(CameraControllerTest, EndCamWithoutAnEndSizeNeitherMovesNorCallsBack) {
  Build({1080, 1920}, 8);
  controller->camEndY = -3;
  controller->camEndSize = 0;
  engine.Step();
  bool called = false;
  controller->EndCam([&] { called = true; });
  engine.RunFor(1.0);
  EXPECT_FALSE(called);
  EXPECT_EQ(controller->GetTransform().LocalPosition(), eng::Vec3(1, 2, -10));
  EXPECT_FLOAT_EQ(gameCamera->orthographicSize, 8);
}

TEST_F(CameraControllerTest, EndCamMovesAndResizesOverHalfASecondThenCallsBackOnce) {
  // At the design shape a scene size of 8 comes out of the fit as 8, so the resize below starts
  // from a known value.
  Build({1080, 1920}, 8);
  controller->camEndY = -3;
  controller->camEndSize = 6;
  engine.Step();
  int calls = 0;
  controller->EndCam([&] { ++calls; });
  engine.RunFor(0.25);
  EXPECT_EQ(calls, 0);
  EXPECT_GT(gameCamera->orthographicSize, 6);
  EXPECT_LT(gameCamera->orthographicSize, 8);
  // Now 0.55 s in, just past the half second. The extra second further down shows that the
  // callback is not repeated.
  engine.RunFor(0.3);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(controller->GetTransform().LocalPosition(), eng::Vec3(1, -3, -10));
  EXPECT_FLOAT_EQ(gameCamera->orthographicSize, 6);
  engine.RunFor(1.0);
  EXPECT_EQ(calls, 1);
}

}  // namespace
