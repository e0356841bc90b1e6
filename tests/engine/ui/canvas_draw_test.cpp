// What a canvas draws, in which order and where on screen.
#include <gtest/gtest.h>

#include "engine/core/renderable.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/image.h"
#include "engine/ui/progress_bar.h"
#include "tests/engine/ui/recording_context.h"
#include "tests/engine/ui/ui_test_scene.h"

namespace {

using eng::GameObject;
using eng::Rect;
using eng::Vec2;
using ui_test::RecordingContext;

// Allows a hundredth of a pixel, since positions come out of chained float transforms.
void ExpectRect(Rect actual, Rect expected) {
  EXPECT_NEAR(actual.x, expected.x, 0.01f);
  EXPECT_NEAR(actual.y, expected.y, 0.01f);
  EXPECT_NEAR(actual.w, expected.w, 0.01f);
  EXPECT_NEAR(actual.h, expected.h, 0.01f);
}

// Tells images apart in the record by their alpha.
eng::Image* Marked(GameObject* o, float mark) {
  auto* image = o->AddComponent<eng::Image>();
  // Alpha doubles as the mark, so a mark of 0 also makes the image fully transparent.
  image->color.a = mark;
  return image;
}

// The record keeps draw order, so comparing the marks checks at once what was drawn and in which
// sequence.
std::vector<float> Marks(const RecordingContext& ctx) {
  std::vector<float> marks;
  for (const auto& d : ctx.drawn) marks.push_back(d.alpha);
  return marks;
}

TEST(CanvasDraw, DrawsInHierarchyOrderSkippingWhatIsOff) {
  ui_test::UiScene scene;
  GameObject* a = scene.Box("A", {}, {100, 100});
  Marked(a, 0.1f);
  Marked(scene.Box("A1", {}, {10, 10}, a), 0.2f);
  GameObject* hidden = scene.Box("A2", {}, {10, 10}, a);
  Marked(hidden, 0.9f);
  Marked(scene.Box("A2a", {}, {10, 10}, hidden), 0.95f);
  // Switching the object off takes its child A2a with it, so neither 0.9 nor 0.95 may show up.
  hidden->SetActive(false);
  GameObject* b = scene.Box("B", {}, {100, 100});
  Marked(b, 0.3f);
  // Disabling one component leaves the other images on the same object alone: 0.3 and 0.4 still
  // draw, in the order they were added.
  Marked(b, 0.8f)->SetEnabled(false);
  Marked(b, 0.4f);

  RecordingContext ctx;
  scene.canvas->Draw(ctx);
  EXPECT_EQ(Marks(ctx), (std::vector<float>{0.1f, 0.2f, 0.3f, 0.4f}));
}

TEST(CanvasDraw, ScreenSpaceCanvasDrawsInScreenPixelsWhateverTheView) {
  ui_test::UiScene scene({1080, 2400});
  scene.canvasObject->AddComponent<eng::CanvasScaler>()->matchWidthOrHeight = 1;  // 1.25 px per unit
  Marked(scene.Box("Box", {100, 0}, {100, 100}), 1);
  // A view that is shifted, turned and enlarged; none of it may show in the result.
  RecordingContext ctx(eng::Affine2::TRS({7, 7}, 30, {3, 3}));
  scene.canvas->Draw(ctx);
  ASSERT_EQ(ctx.drawn.size(), 1u);
  // At 1.25 pixels per unit the box is 125 pixels wide and its centre sits 125 right of the screen
  // centre at (540, 1200). The left edge is therefore 540 + 125 - 62.5 = 540 + 62.5.
  ExpectRect(ctx.drawn[0].Bounds(), {540 + 62.5f, 1200 - 62.5f, 125, 125});
}

TEST(CanvasDraw, WorldSpaceCanvasDrawsAtItsTransformInTheWorldView) {
  ui_test::UiScene scene;
  eng::Camera* camera = scene.AddCamera();
  scene.canvas->renderMode = eng::RenderMode::WorldSpace;
  scene.canvasObject->GetTransform().SetPosition({1, -2, 0});
  Marked(scene.Box("Badge", {50, 0}, {100, 100}), 1);  // half a world unit right of the canvas

  // The world pass's view: the camera's world to screen.
  Vec2 origin = camera->WorldToScreen({0, 0});
  float ppu = camera->PixelsPerUnit();
  // World y points up and screen y down, hence the negative y scale; the last two values put the
  // world origin at its screen point.
  RecordingContext ctx({ppu, 0, 0, -ppu, origin.x, origin.y});
  scene.canvas->Draw(ctx);
  ASSERT_EQ(ctx.drawn.size(), 1u);
  // The canvas stands at x = 1 and the 50 units add half a world unit, giving 1.5. The 100-unit
  // box is one world unit across, which is 120 pixels here, so its edges lie 60 from the centre.
  Vec2 centre = camera->WorldToScreen({1.5f, -2});
  ExpectRect(ctx.drawn[0].Bounds(), {centre.x - 60, centre.y - 60, 120, 120});
}

// Draws a unit square at its object's origin, the way world renderables draw.
class SquareMarker : public eng::Renderable {
  ENG_COMPONENT(SquareMarker)
 public:
  void Draw(eng::RenderContext& ctx) override {
    // A square of side 1 around the origin, so its size on screen comes entirely from the object's
    // matrix.
    ctx.FillRect({-0.5f, -0.5f, 1, 1}, GetTransform().WorldMatrix(), eng::Color::White());
  }
};

TEST(CanvasDraw, OtherRenderablesInTheTreeDrawAtTheirLaidOutPlace) {
  ui_test::UiScene scene;
  GameObject* slot = scene.Box("Slot", {-200, 300}, {100, 100});
  slot->GetTransform().SetLocalScale({80, 80, 1});  // one local unit is one canvas unit
  slot->AddComponent<SquareMarker>();
  RecordingContext ctx;
  scene.canvas->Draw(ctx);
  ASSERT_EQ(ctx.drawn.size(), 1u);
  // Canvas y points up: the slot's centre is at 540 - 200 = 340 and 960 - 300 = 660. The square is
  // 80 wide from the local scale, not 100 from the slot's size.
  ExpectRect(ctx.drawn[0].Bounds(), {340 - 40, 660 - 40, 80, 80});
}

TEST(CanvasDraw, NestedCanvasIsDrawnInPlaceByTheEnclosingOne) {
  ui_test::UiScene scene;
  Marked(scene.Box("Before", {}, {10, 10}), 0.1f);
  GameObject* popup = scene.engine->CreateObject("Popup", scene.canvasObject);
  popup->AddComponent<eng::Canvas>();
  Marked(scene.Box("Inside", {}, {10, 10}, popup), 0.2f);
  Marked(scene.Box("After", {}, {10, 10}), 0.3f);
  RecordingContext ctx;
  scene.canvas->Draw(ctx);
  // The nested canvas's mark appears once, between its siblings, although only the outer canvas
  // was asked to draw.
  EXPECT_EQ(Marks(ctx), (std::vector<float>{0.1f, 0.2f, 0.3f}));
}

TEST(CanvasDraw, ImagesWithoutColourOrFillDrawNothing) {
  ui_test::UiScene scene;
  Marked(scene.Box("Clear", {}, {100, 100}), 0);
  eng::Image* empty = Marked(scene.Box("Empty", {}, {100, 100}), 1);
  empty->fillMethod = eng::FillMethod::Radial360;
  // Alpha is 1 here, so the empty fill alone has to suppress the drawing.
  empty->fillAmount = 0;
  RecordingContext ctx;
  scene.canvas->Draw(ctx);
  EXPECT_TRUE(ctx.drawn.empty());
}

TEST(ProgressBar, DrivesAHorizontalFillFromTheLeft) {
  ui_test::UiScene scene;
  GameObject* bar = scene.Box("Bar", {}, {400, 40});
  auto* fill = scene.Box("Fill", {}, {400, 40}, bar)->AddComponent<eng::Image>();
  // Starts on the opposite side, so the check for Left below passes only if the progress bar sets
  // the origin itself.
  fill->fillOrigin = eng::FillOrigin::Right;
  auto* progress = bar->AddComponent<eng::ProgressBar>();
  progress->fill.Reset(fill);
  scene.engine.Step();
  EXPECT_EQ(fill->fillMethod, eng::FillMethod::Horizontal);
  EXPECT_EQ(fill->fillOrigin, eng::FillOrigin::Left);
  EXPECT_FLOAT_EQ(fill->fillAmount, 0);
  // No frame runs between this and the draw, so the new value must reach the image without one.
  progress->SetValue(0.3f);
  RecordingContext ctx;
  scene.canvas->Draw(ctx);
  ASSERT_EQ(ctx.drawn.size(), 1u);
  // 0.3 of 400 is 120 wide, growing from the bar's left edge at 540 - 200 = 340.
  ExpectRect(ctx.drawn[0].Bounds(), {340, 940, 120, 40});
  // Values above 1 are clamped, both in what the bar reports and in the fill it drives.
  progress->SetValue(1.7f);
  EXPECT_FLOAT_EQ(progress->Value(), 1);
  EXPECT_FLOAT_EQ(fill->fillAmount, 1);
}

}  // namespace
