// Scrolling backgrounds: the automatic scroll and its seamless wrap, the speed set in pixels per
// second, and parallax with a target for a picture and for a plane.
#include <gtest/gtest.h>

#include "engine/ui/canvas.h"
#include "engine/ui/ui_rect.h"
#include "game/presentation/plane_mesh.h"
#include "game/presentation/repeating_image.h"
#include "game/presentation/scrolling_bg.h"
#include "game/presentation/scrolling_mesh.h"
#include "tests/game/support/game_test.h"
#include "tests/support/test_engine.h"

namespace {

// What a target's movement of one world unit scrolls, for a picture LENGTH long, on the design
// screen (5.625 world units wide at the stage size 5).
float ExpectedRatio(float length) { return (length / 1080.0f) / 5.625f; }

class ScrollingBgTest : public testing_support::GameTest {
 protected:
  void SetUp() override {
    eng::GameObject* canvas = engine->CreateObject("Canvas");
    canvas->AddComponent<eng::Canvas>();
    eng::GameObject* picture = engine->CreateObject("Background", canvas);
    picture->AddComponent<eng::UIRect>()->sizeDelta = {1280, 2400};
    image = picture->AddComponent<game::RepeatingImage>();
    scroll = picture->AddComponent<game::ScrollingBg>();
  }
  float X() const { return image->uvPosition.x; }
  float Y() const { return image->uvPosition.y; }

  testing_support::TestEngine engine;
  game::RepeatingImage* image = nullptr;
  game::ScrollingBg* scroll = nullptr;
};

TEST_F(ScrollingBgTest, TheAutomaticScrollWrapsWithoutAJump) {
  scroll->moveSpeed = 0.3f;
  engine.Step();
  EXPECT_NEAR(X(), 0.3f, 1e-5f);
  engine.Step(3);  // 1.2 widths in all: the same picture as 0.2
  EXPECT_NEAR(X(), 0.2f, 1e-5f);
  engine.Step(101);
  EXPECT_NEAR(X(), 0.5f, 1e-3f);  // 31.5 widths
  EXPECT_GE(X(), 0);
  EXPECT_LT(X(), 1);
}

TEST_F(ScrollingBgTest, AScrollTheOtherWayWrapsToo) {
  scroll->moveSpeed = -0.3f;
  engine.Step();
  EXPECT_NEAR(X(), 0.7f, 1e-5f);
}

TEST_F(ScrollingBgTest, TheLengthComesFromThePictureAlongItsDirection) {
  scroll->scrollingDirection = game::Direction::Vertical;
  scroll->moveSpeed = 0.25f;
  engine.Step();
  EXPECT_FLOAT_EQ(scroll->texLength, 2400);
  EXPECT_NEAR(Y(), 0.25f, 1e-5f);
  EXPECT_EQ(X(), 0);
}

TEST_F(ScrollingBgTest, SpeedByTimeScrollsThatManyPixelsASecond) {
  engine.Step();
  scroll->SetSpeedByTime(640);  // half of the 1280-pixel picture
  engine.RunFor(1.0);
  EXPECT_NEAR(X(), 0.5f, 1e-4f);
}

TEST_F(ScrollingBgTest, AFollowedTargetScrollsThePictureByItsMovement) {
  eng::GameObject* target = engine->CreateObject("Player");
  target->GetTransform().SetPosition({2, 0, 0});
  scroll->target = target;
  scroll->targetFollowRatio = 0.5f;
  engine.Step();
  ASSERT_TRUE(scroll->IsFollowingTarget());
  EXPECT_NEAR(scroll->MoveRatio(), 0.5f * ExpectedRatio(1280), 1e-6f);
  EXPECT_EQ(X(), 0);  // no automatic scroll while following

  target->GetTransform().SetPosition({5, 7, 0});
  engine.Step();
  EXPECT_NEAR(X(), 3 * scroll->MoveRatio(), 1e-6f);
  EXPECT_EQ(Y(), 0);
}

using ScrollingMeshTest = testing_support::GameTest;

TEST_F(ScrollingMeshTest, APlaneScrollsItsTextureByTheTargetsMovement) {
  testing_support::TestEngine engine;
  eng::GameObject* target = engine->CreateObject("Player");
  eng::GameObject* backdrop = engine->CreateObject("Backdrop");
  backdrop->GetTransform().SetLocalScale({9, 16, 1});
  game::PlaneMesh* plane = backdrop->AddComponent<game::PlaneMesh>();
  plane->textureOffset = {0.1f, 0.2f};
  game::ScrollingMesh* scroll = backdrop->AddComponent<game::ScrollingMesh>();
  scroll->target = target;
  scroll->scrollingDirection = game::Direction::Vertical;
  engine.Step();
  EXPECT_NEAR(scroll->MoveRatio(), ExpectedRatio(9), 1e-7f);

  target->GetTransform().SetPosition({4, -2, 0});
  engine.Step();
  EXPECT_FLOAT_EQ(plane->textureOffset.x, 0.1f);
  EXPECT_NEAR(plane->textureOffset.y, 0.2f - 2 * ExpectedRatio(9), 1e-6f);
}

}  // namespace
