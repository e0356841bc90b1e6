/*
 * Draws small scenes through SdlRenderer into a hidden window and checks the pixels read back, or
 * the frame's counters where batching matters. The fixture supplies a main camera, Sprite() places
 * painted sprites, and At() sends a world point through that camera to find the pixel to read. A
 * test arranges its scene, calls Render(), then reads, and has to render again after each change.
 * Without an offscreen renderer the fixture's tests are skipped, while the matrix test runs on a
 * plain engine.
 */
#include "engine/render/sdl_renderer.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/camera.h"
#include "engine/render/sprite_renderer.h"
#include "tests/engine/render/offscreen_target.h"
#include "tests/engine/render/probe_renderable.h"
#include "tests/engine/render/test_sprites.h"

namespace {

using namespace eng;
using testing_support::Halves;
using testing_support::PaintedSprite;
using testing_support::ProbeRenderable;
using testing_support::RenderedEngine;
using testing_support::Rgba;

constexpr SDL_Color kWhite{255, 255, 255, 255};
constexpr SDL_Color kRed{255, 0, 0, 255};
constexpr SDL_Color kGreen{0, 255, 0, 255};
constexpr SDL_Color kBlue{0, 0, 255, 255};

// A 108 × 192 screen: orthographic size 8 gives 12 pixels per unit; sprites are one unit wide.
class SdlRendererTest : public testing::Test {
 protected:
  void SetUp() override {
    // The skip returns from SetUp and keeps the test body from running, so the null camera is
    // never used.
    if (!r.Target().Ok()) GTEST_SKIP() << "no offscreen renderer: " << SDL_GetError();
    camera = r.AddCamera();
  }

  // Tests that need two objects on one texture pass the same sprite pointer twice; a fresh
  // PaintedSprite call gives each its own.
  SpriteRenderer* Sprite(const char* name, std::shared_ptr<eng::Sprite> sprite, Vec3 at = {}) {
    GameObject* o = r.Engine().CreateObject(name);
    o->GetTransform().SetPosition(at);
    auto* s = o->AddComponent<SpriteRenderer>();
    s->sprite = {name, std::move(sprite)};
    return s;
  }
  // Maps through the main camera even when a test adds another one.
  Rgba At(Vec2 world) { return r.Pixel(camera->WorldToScreen(world)); }

  RenderedEngine r{108, 192};
  Camera* camera = nullptr;
};

// Pushes and never pops.
class Careless : public Renderable {
  ENG_COMPONENT(Careless)
 public:
  void Draw(RenderContext& ctx) override {
    // Inherited by a later draw, these would fade it to a tenth and push it far off the screen.
    ctx.PushAlpha(0.1f);
    ctx.PushView(Affine2::TRS({500, 500}, 0, {1, 1}));
  }
};

// Sends one triangle with an index past its vertices, then a good one.
class Broken : public Renderable {
  ENG_COMPONENT(Broken)
 public:
  void Draw(RenderContext& ctx) override {
    const Vertex v[3] = {{{-1, -1}, {1, 1, 1, 1}, {}}, {{1, -1}, {1, 1, 1, 1}, {}}, {{0, 1}, {1, 1, 1, 1}, {}}};
    // Only 0 to 2 are valid for three vertices.
    const int bad[3] = {0, 1, 7};
    ctx.DrawTriangles(nullptr, v, bad, Affine2{});
    const int good[3] = {0, 1, 2};
    // Moved three units right, so that each triangle has pixels of its own to check.
    ctx.DrawTriangles(nullptr, v, good, Affine2::TRS({3, 0}, 0, {1, 1}));
  }
};

// The tolerance allows for rounding in blending and filtering. Alpha is not compared.
void ExpectColour(Rgba got, int red, int green, int blue, int tolerance = 3) {
  EXPECT_NEAR(got.r, red, tolerance);
  EXPECT_NEAR(got.g, green, tolerance);
  EXPECT_NEAR(got.b, blue, tolerance);
}

TEST_F(SdlRendererTest, TintMultipliesTheSpriteColour) {
  Sprite("white", PaintedSprite(kWhite))->color = {1, 0, 0, 1};
  r.Render();
  ExpectColour(At({0, 0}), 255, 0, 0);
  ExpectColour(At({2, 0}), 0, 0, 0);  // the black background beside it
}

TEST_F(SdlRendererTest, AlphaOfTintAndOfPushedGroupsMultiply) {
  // Half white over black gives about 128. The probe's own 0.5 times its group's 0.5 leaves a
  // quarter, about 64.
  Sprite("half", PaintedSprite(kWhite), {-2, 0, 0})->color = {1, 1, 1, 0.5f};
  GameObject* group = r.Engine().CreateObject("group");
  group->GetTransform().SetPosition({2, 0, 0});
  auto* probe = group->AddComponent<ProbeRenderable>();
  probe->fill = {-0.5f, -0.5f, 1, 1};
  probe->color = {1, 1, 1, 0.5f};
  probe->groupAlpha = 0.5f;
  r.Render();
  ExpectColour(At({-2, 0}), 128, 128, 128);
  ExpectColour(At({2, 0}), 64, 64, 64);
}

TEST_F(SdlRendererTest, FlipsMirrorTheTexture) {
  struct Case {
    Halves halves;
    bool flipX, flipY;
    Vec2 probe;  // where the first colour should land, in units from the sprite centre
  };
  // A quarter of a unit is 3 pixels, well inside one half of the sprite. World y points up, so the
  // unflipped top half is probed at +0.25, and the opposite point must show the second colour.
  for (Case c : {Case{Halves::LeftRight, false, false, {-0.25f, 0}}, Case{Halves::LeftRight, true, false, {0.25f, 0}},
                 Case{Halves::TopBottom, false, false, {0, 0.25f}}, Case{Halves::TopBottom, false, true, {0, -0.25f}}}) {
    SpriteRenderer* s = Sprite("split", PaintedSprite(kRed, kBlue, c.halves));
    s->flipX = c.flipX;
    s->flipY = c.flipY;
    r.Render();
    SCOPED_TRACE(testing::Message() << "flipX " << c.flipX << " flipY " << c.flipY);
    ExpectColour(At(c.probe), 255, 0, 0);
    ExpectColour(At({-c.probe.x, -c.probe.y}), 0, 0, 255);
    // Removed so that it cannot cover the next case's sprite, which goes in the same place.
    r.Engine().Destroy(&s->Object());
  }
}

TEST_F(SdlRendererTest, MagnifiedEdgesDoNotDarken) {
  // White beside transparent, stretched over many pixels: the filtered edge must stay white.
  camera->background = {1, 1, 1, 1};
  Sprite("edge", PaintedSprite(kWhite, {0, 0, 0, 0}, Halves::LeftRight, 4, 1))->GetTransform().SetLocalScale({2, 2, 1});
  r.Render();
  // Full-width rows 40 to 151, around the centre row 96. Red alone is enough to compare: an edge
  // mixed with the black of the transparent half would lose red along with the other channels.
  auto px = r.Target().Pixels({0, 40, 108, 112});
  const Rgba darkest = *std::min_element(px.begin(), px.end(), [](Rgba a, Rgba b) { return a.r < b.r; });
  EXPECT_GE(darkest.r, 250);
}

TEST_F(SdlRendererTest, LaterInTheDrawOrderCoversEarlier) {
  SpriteRenderer* red = Sprite("red", PaintedSprite(kRed));
  SpriteRenderer* green = Sprite("green", PaintedSprite(kGreen));
  // Green was created later and would win a tie, so red on top proves that the order counts.
  red->sortingOrder = 1;
  r.Render();
  ExpectColour(At({0, 0}), 255, 0, 0);

  red->sortingOrder = 0;
  red->GetTransform().SetPosition({0, 0, 1});  // farther: drawn first
  r.Render();
  ExpectColour(At({0, 0}), 0, 255, 0);

  // Red is still the farther one, but the lower layer now puts green underneath.
  green->sortingLayer = -1;
  r.Render();
  ExpectColour(At({0, 0}), 255, 0, 0);
}

TEST_F(SdlRendererTest, BatchingKeepsTheOrderAcrossTextures) {
  // red and its twin share a texture; green between them must still be covered by the twin.
  auto red = PaintedSprite(kRed);
  Sprite("red", red)->sortingOrder = 0;
  Sprite("green", PaintedSprite(kGreen))->sortingOrder = 1;
  Sprite("red again", red, {0.5f, 0, 0})->sortingOrder = 2;
  r.Render();
  // The twin spans x from 0 to 1 and covers green at 0.3. At -0.3 only the first red and green
  // overlap.
  ExpectColour(At({0.3f, 0}), 255, 0, 0);
  ExpectColour(At({-0.3f, 0}), 0, 255, 0);
  // Joining the two reds into one batch would draw the twin too early or the first red too late,
  // so three is the fewest that keeps the order.
  EXPECT_EQ(r.Renderer().LastFrame().batches, 3);
}

TEST_F(SdlRendererTest, OneTextureIsOneBatch) {
  auto white = PaintedSprite(kWhite);
  // Five columns from x = -2 to 2 in two rows, all sharing one texture.
  for (int i = 0; i < 10; ++i) Sprite("white", white, {static_cast<float>(i % 5) - 2, static_cast<float>(i / 5), 0});
  r.Render();
  EXPECT_EQ(r.Renderer().LastFrame().renderables, 10);
  EXPECT_EQ(r.Renderer().LastFrame().batches, 1);
}

TEST_F(SdlRendererTest, SpritesLandWhereTheCameraMapsThem) {
  camera->GetTransform().SetPosition({1, -2, -10});
  camera->orthographicSize = 4;  // 24 pixels per unit
  Sprite("white", PaintedSprite(kWhite), {2, 1, 0});
  r.Render();
  const Vec2 centre = camera->WorldToScreen({2, 1});
  // The sprite is one unit right of the camera and three above it. Screen y grows downwards, so 24
  // pixels per unit put it at (78, 24).
  EXPECT_FLOAT_EQ(centre.x, 54 + 24);
  EXPECT_FLOAT_EQ(centre.y, 96 - 3 * 24);
  ExpectColour(r.Pixel(centre), 255, 255, 255);
  ExpectColour(r.Pixel({centre.x + 10, centre.y}), 255, 255, 255);  // half a unit is 12 pixels
  ExpectColour(r.Pixel({centre.x + 14, centre.y}), 0, 0, 0);
}

TEST(WorldToScreenMatrix, AgreesWithTheCamera) {
  testing_support::TestEngine engine;
  engine->SetScreenSize({1080, 1920});
  Camera* camera = engine->CreateObject("Camera")->AddComponent<Camera>();
  struct Pose {
    Vec3 position;
    float rotation, size;
  };
  // The poses cover an offset, other sizes and rotation both ways, so the matrix has to undo the
  // camera's whole pose and not just its position.
  for (Pose pose : {Pose{{0, 0, -10}, 0, 8}, Pose{{3, -1, -10}, 0, 5}, Pose{{-2, 4, 0}, 30, 8}, Pose{{1, 1, 0}, -90, 2}}) {
    camera->GetTransform().SetPosition(pose.position);
    camera->GetTransform().SetRotation(pose.rotation);
    camera->orthographicSize = pose.size;
    const Affine2 m = WorldToScreenMatrix(*camera, engine->ScreenSize());
    for (Vec2 p : {Vec2{0, 0}, Vec2{4.5f, 8}, Vec2{-3, 2.5f}}) {
      const Vec2 expected = camera->WorldToScreen(p), got = m.Apply(p);
      EXPECT_NEAR(got.x, expected.x, 1e-3f);
      EXPECT_NEAR(got.y, expected.y, 1e-3f);
    }
  }
  camera->GetTransform().SetPosition({0, 0, -10});
  camera->GetTransform().SetRotation(0);
  camera->orthographicSize = 8;
  // A fixed number besides the comparison: 1920 pixels over 2 × 8 units is 120.
  EXPECT_NEAR(WorldToScreenMatrix(*camera, engine->ScreenSize()).a, 120, 1e-4f);  // 120 px per unit
}

TEST_F(SdlRendererTest, CamerasDrawByDepthEachWithItsLayers) {
  camera->background = {0, 0, 1, 1};
  camera->cullingMask = 1u << 0;
  GameObject* overlayObject = r.Engine().CreateObject("Overlay camera");
  overlayObject->GetTransform().SetPosition({-2, 0, -10});
  auto* overlay = overlayObject->AddComponent<Camera>();
  // The higher depth draws later. With clearing off, the main camera's picture stays underneath.
  overlay->depth = 1;
  overlay->clearBackground = false;
  overlay->cullingMask = 1u << 1;
  Sprite("red", PaintedSprite(kRed));
  Sprite("green", PaintedSprite(kGreen))->Object().SetLayer(1);
  r.Render();
  ExpectColour(At({0, 0}), 255, 0, 0);      // green is not on the main camera's layers
  ExpectColour(At({2, 0}), 0, 255, 0);      // the overlay, two units left, shows it on the right
  ExpectColour(At({-2, 0}), 0, 0, 255);

  // Now the overlay wipes the frame first, and red, which its mask leaves out, does not come back.
  overlay->clearBackground = true;
  overlay->background = {0, 0, 0, 1};
  r.Render();
  ExpectColour(At({0, 0}), 0, 0, 0);  // the later camera cleared what the first drew
}

TEST_F(SdlRendererTest, InterfaceDrawsAfterTheWorldFromTheScreenCentre) {
  Sprite("world", PaintedSprite(kRed))->sortingOrder = 1000;
  GameObject* ui = r.Engine().CreateObject("ui");
  auto* probe = ui->AddComponent<ProbeRenderable>();
  probe->interface = true;
  // Far below the sprite's 1000, yet it must end up on top: the interface is a pass of its own and
  // is not sorted together with the world.
  probe->sortingOrder = -1000;
  probe->color = {0, 1, 0, 1};
  probe->fill = {-2, -2, 4, 4};  // pixels, y up, around the centre
  GameObject* corner = r.Engine().CreateObject("corner");
  auto* marker = corner->AddComponent<ProbeRenderable>();
  marker->interface = true;
  marker->color = {1, 1, 1, 1};
  marker->fill = {30, 60, 4, 4};
  r.Render();
  ExpectColour(r.Pixel({54, 96}), 0, 255, 0);
  // The marker covers 30 to 34 right and 60 to 64 up from the centre (54, 96), so the point (31,
  // 61) lands on pixel (85, 35).
  ExpectColour(r.Pixel({54 + 31, 96 - 61}), 255, 255, 255);
  EXPECT_EQ(r.Renderer().CurrentCamera(), nullptr);
}

TEST_F(SdlRendererTest, WithoutCamerasTheScreenIsCleared) {
  camera->background = {1, 1, 1, 1};
  r.Render();
  ExpectColour(r.Pixel({5, 5}), 255, 255, 255);
  r.Engine().Destroy(&camera->Object());
  // The previous frame was white, so black here means the target was cleared and not left as it
  // was.
  r.Render();
  ExpectColour(r.Pixel({5, 5}), 0, 0, 0);
}

TEST_F(SdlRendererTest, UnbalancedPushesDoNotLeakIntoLaterDraws) {
  // Order -1 draws it before the sprite, which would inherit whatever it left pushed.
  r.Engine().CreateObject("careless")->AddComponent<Careless>()->sortingOrder = -1;
  Sprite("white", PaintedSprite(kWhite));
  r.Render();
  ExpectColour(At({0, 0}), 255, 255, 255);
}

TEST_F(SdlRendererTest, TrianglesWithBadIndicesAreDropped) {
  r.Engine().CreateObject("broken")->AddComponent<Broken>();
  r.Render();
  // Inside the first triangle, where black shows that the whole draw was dropped. The white below
  // shows that the next draw still works.
  ExpectColour(At({0, -0.5f}), 0, 0, 0);
  ExpectColour(At({3, -0.5f}), 255, 255, 255);
}

TEST_F(SdlRendererTest, SpriteRendererSizeFollowsScale) {
  SpriteRenderer* s = Sprite("white", PaintedSprite(kWhite, {}, Halves::None, 32, 16));
  // The expected values mean a sprite of two units each way: 1.5 × 2 = 3 and 0.5 × 2 = 1. A
  // mirrored axis still gives a positive size.
  s->GetTransform().SetLocalScale({-1.5f, 0.5f, 1});
  EXPECT_FLOAT_EQ(s->SizeInUnits().x, 3);
  EXPECT_FLOAT_EQ(s->SizeInUnits().y, 1);
  // An empty sprite has size zero.
  s->sprite = {};
  EXPECT_FLOAT_EQ(s->SizeInUnits().x, 0);
}

}  // namespace
