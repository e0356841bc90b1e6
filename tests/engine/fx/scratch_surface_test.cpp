// The scratch surface under a real pointer: erasing along whole strokes while the primary button
// is held, nothing while it is disabled (keeping what was erased), world-to-local sizes, and the
// drawn cover showing what is left of it.
#include "engine/fx/scratch_surface.h"

#include <gtest/gtest.h>

#include "engine/core/camera.h"
#include "engine/core/engine.h"
#include "engine/input/input.h"
#include "engine/render/sprite_manifest.h"
#include "tests/engine/render/offscreen_target.h"
#include "tests/support/test_engine.h"

namespace fx_test {
namespace {

using eng::ScratchSurface;
using eng::Vec2;

// The main camera at the origin shows 16 units of height on the 1080 × 1920 screen.
class ScratchScene : public ::testing::Test {
 protected:
  ScratchScene() {
    eng::GameObject* cam = engine->CreateObject("Camera");
    cam->GetTransform().SetLocalPosition({0, 0, -10});
    camera = cam->AddComponent<eng::Camera>();
    camera->isMain = true;
  }

  ScratchSurface* AddSurface(Vec2 size, float brushRadius) {
    auto* surface = engine->CreateObject("Card")->AddComponent<ScratchSurface>();
    surface->size = size;
    surface->brushRadius = brushRadius;
    engine.Step(1);  // starts, building its mask
    return surface;
  }

  Vec2 Screen(Vec2 world) const { return camera->WorldToScreen(world); }
  void Press(Vec2 world) { engine->GetInput().InjectPointerDown(0, Screen(world)); engine.Step(1); }
  void MoveTo(Vec2 world) { engine->GetInput().InjectPointerMove(0, Screen(world)); engine.Step(1); }
  void Release(Vec2 world) { engine->GetInput().InjectPointerUp(0, Screen(world)); engine.Step(1); }

  testing_support::TestEngine engine;
  eng::Camera* camera = nullptr;
};

TEST_F(ScratchScene, AFastDragErasesTheWholeWayBetweenFrames) {
  ScratchSurface* surface = AddSurface({6, 2}, 0.3f);
  Press({-2.5f, 0});
  MoveTo({2.5f, 0});  // five units in one frame
  for (float x = -2.5f; x <= 2.5f; x += 0.1f) EXPECT_EQ(surface->Mask().CoverAt({x, 0}), 0) << "at x = " << x;
  EXPECT_NEAR(surface->ErasedFraction(), (5 * 0.6f + 3.14159f * 0.09f) / 12, 0.01);
}

TEST_F(ScratchScene, AMovingPointerWithNoButtonHeldErasesNothing) {
  ScratchSurface* surface = AddSurface({6, 2}, 0.3f);
  MoveTo({-2, 0});
  MoveTo({2, 0});
  EXPECT_EQ(surface->ErasedFraction(), 0);
}

TEST_F(ScratchScene, ReleasingEndsTheStroke) {
  ScratchSurface* surface = AddSurface({6, 2}, 0.3f);
  Press({-2.5f, 0});
  Release({-2.5f, 0});
  Press({2.5f, 0});
  EXPECT_EQ(surface->Mask().CoverAt({-2.5f, 0}), 0);
  EXPECT_EQ(surface->Mask().CoverAt({2.5f, 0}), 0);
  EXPECT_EQ(surface->Mask().CoverAt({0, 0}), 255);
}

TEST_F(ScratchScene, DisabledItErasesNothingAndKeepsWhatWasErased) {
  ScratchSurface* surface = AddSurface({6, 2}, 0.3f);
  Press({-2.5f, 0});
  const float erased = surface->ErasedFraction();
  ASSERT_GT(erased, 0);
  surface->SetEnabled(false);
  MoveTo({0, 0});
  MoveTo({2.5f, 0});
  EXPECT_EQ(surface->ErasedFraction(), erased);
  // Enabled again with the button still held, it starts afresh where the pointer is now.
  surface->SetEnabled(true);
  engine.Step(1);
  EXPECT_EQ(surface->Mask().CoverAt({2.5f, 0}), 0);
  EXPECT_EQ(surface->Mask().CoverAt({0, 0}), 255);
  EXPECT_EQ(surface->Mask().CoverAt({-2.5f, 0}), 0);
}

TEST_F(ScratchScene, SizesAndTheBrushAreInWorldUnitsOnAMovedScaledCard) {
  auto* surface = engine->CreateObject("Card")->AddComponent<ScratchSurface>();
  surface->GetTransform().SetLocalPosition({1, 1, 0});
  surface->GetTransform().SetLocalScale({2, 2, 1});
  surface->size = {2, 1};  // 4 × 2 in the world
  surface->brushRadius = 0.5f;
  engine.Step(1);
  Press({1, 1});
  EXPECT_EQ(surface->Mask().CoverAt({0, 0}), 0);
  EXPECT_EQ(surface->Mask().CoverAt({0.2f, 0}), 0);     // 0.4 world units away
  EXPECT_EQ(surface->Mask().CoverAt({0.32f, 0}), 255);  // 0.64 away
}

TEST_F(ScratchScene, ResetCoversItAgainAtItsCurrentSize) {
  ScratchSurface* surface = AddSurface({2, 2}, 3);
  Press({0, 0});
  EXPECT_EQ(surface->ErasedFraction(), 1);
  surface->size = {4, 1};
  surface->Reset();
  EXPECT_EQ(surface->ErasedFraction(), 0);
  EXPECT_EQ(surface->Mask().Size(), (Vec2{4, 1}));
}

// ---- What is drawn ---------------------------------------------------------------------------

// A 4 × 2 card at the centre of a 540 × 960 target (60 pixels a unit), over a black background,
// scratched clean on its left half.
class DrawnCard : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!rendered.Target().Ok()) GTEST_SKIP() << "no offscreen renderer: " << SDL_GetError();
    rendered.AddCamera();
    surface = rendered.Engine().CreateObject("Card")->AddComponent<ScratchSurface>();
    surface->size = {4, 2};
    rendered.Engine().Frame(1.0 / 60);
  }
  // With a brush of 1, a stroke down x = -1 clears x from -2 to 0.
  void ScratchLeftHalf() { surface->EraseStroke({-1, -5}, {-1, 5}); }
  testing_support::Rgba At(Vec2 world) { return rendered.Pixel({270 + world.x * 60, 480 - world.y * 60}); }

  testing_support::RenderedEngine rendered{540, 960};
  ScratchSurface* surface = nullptr;
};

TEST_F(DrawnCard, ASolidCoverShowsItsColourOnlyWhereItIsLeft) {
  surface->color = {1, 0, 0, 1};
  surface->brushRadius = 1;
  ScratchLeftHalf();
  rendered.Render();
  const testing_support::Rgba covered = At({1, 0}), scratched = At({-1, 0});
  EXPECT_GT(covered.r, 240);
  EXPECT_LT(covered.g, 15);
  EXPECT_LT(scratched.r, 15);
  // More scratching shows at the next frame.
  surface->EraseStroke({1, -5}, {1, 5});
  rendered.Render();
  EXPECT_LT(At({1, 0}).r, 15);
}

TEST_F(DrawnCard, ASpriteCoverIsCutByTheMask) {
  eng::LoadSpriteManifest(rendered.Engine());
  surface->cover = {"panel", rendered.Engine().GetAssets().Get<eng::Sprite>("panel")};
  ASSERT_TRUE(surface->cover);
  surface->color = {0, 1, 0, 1};
  surface->brushRadius = 1;
  rendered.Render();
  EXPECT_GT(At({-1, 0}).g, 240);
  ScratchLeftHalf();
  rendered.Render();
  const testing_support::Rgba covered = At({1, 0}), scratched = At({-1, 0});
  EXPECT_GT(covered.g, 240);
  EXPECT_LT(covered.r, 15);
  EXPECT_LT(scratched.g, 15);
}

}  // namespace
}  // namespace fx_test
