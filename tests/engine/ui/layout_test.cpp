// Scale factors, rectangle layout and where elements land on screen.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/ui/canvas_scaler.h"
#include "engine/ui/image.h"
#include "tests/engine/ui/ui_test_scene.h"
#include "tests/support/case_name.h"

namespace {

using eng::Rect;
using eng::Vec2;
using ui_test::UiScene;

// Compares within a hundredth of a unit, since scaling and rotation leave small float errors.
void ExpectRect(Rect actual, Rect expected) {
  EXPECT_NEAR(actual.x, expected.x, 0.01f);
  EXPECT_NEAR(actual.y, expected.y, 0.01f);
  EXPECT_NEAR(actual.w, expected.w, 0.01f);
  EXPECT_NEAR(actual.h, expected.h, 0.01f);
}

struct ScalerCase {
  Vec2 screen;
  float match;
  float scale;
};
void PrintTo(const ScalerCase& c, std::ostream* os) { *os << c.screen.x << "x" << c.screen.y << " match " << c.match; }

class ScalerFactor : public ::testing::TestWithParam<ScalerCase> {};

// Takes the ratios of the screen to the 1080 × 1920 reference and blends their logarithms, which
// equals width ratio^(1 - match) × height ratio^match. On 2160 × 960 the ratios are 2 and 0.5, so
// a match of 0.5 gives exactly 1, where a plain average would give 1.25.
TEST_P(ScalerFactor, BlendsWidthAndHeightInLogSpace) {
  const ScalerCase& c = GetParam();
  EXPECT_NEAR(eng::CanvasScaler::ScaleFactor(c.screen, {1080, 1920}, c.match), c.scale, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Screens, ScalerFactor,
                         ::testing::Values(ScalerCase{{1080, 2400}, 0, 1.0f},
                                           ScalerCase{{1080, 2400}, 0.5f, 1.118034f},  // √1.25
                                           ScalerCase{{1080, 2400}, 1, 1.25f},
                                           ScalerCase{{1536, 2048}, 0, 1.422222f},
                                           ScalerCase{{1536, 2048}, 0.5f, 1.231680f},  // √(1.4222 × 1.0667)
                                           ScalerCase{{1536, 2048}, 1, 1.066667f},
                                           ScalerCase{{1080, 1920}, 0.3f, 1.0f},
                                           ScalerCase{{2160, 960}, 0.5f, 1.0f}),
                         testing_support::CaseName());

TEST(CanvasScaler, CanvasRectIsTheScreenInCanvasUnits) {
  UiScene scene({1080, 2400});
  auto* scaler = scene.canvasObject->AddComponent<eng::CanvasScaler>();
  scaler->matchWidthOrHeight = 1;
  EXPECT_FLOAT_EQ(scene.canvas->ScaleFactor(), 1.25f);
  // The canvas has its origin at the centre. At scale 1.25 it measures 1080 / 1.25 = 864 by 2400 /
  // 1.25 = 1920 units, so it starts at half of each on the negative side.
  ExpectRect(scene.canvas->CanvasRect(), {-432, -960, 864, 1920});
  // A disabled scaler no longer counts, and the canvas falls back to one pixel per unit.
  scaler->SetEnabled(false);
  EXPECT_FLOAT_EQ(scene.canvas->ScaleFactor(), 1);
}

TEST(CanvasScaler, ElementsScaleWithTheCanvas) {
  UiScene scene({1080, 2400});
  scene.canvasObject->AddComponent<eng::CanvasScaler>()->matchWidthOrHeight = 1;
  // 100 units square, 20 units in from the top-left corner.
  eng::GameObject* box = scene.Box("Corner", {20, -20}, {100, 100});
  auto* rect = box->GetComponent<eng::UIRect>();
  rect->anchorMin = rect->anchorMax = {0, 1};
  rect->pivot = {0, 1};
  auto* image = box->AddComponent<eng::Image>();
  // Both the inset and the size are multiplied by 1.25: 20 becomes 25 and 100 becomes 125. The
  // inset of -20 in y points down in canvas units and comes out as +25 on screen, where y grows
  // downwards.
  ExpectRect(image->ScreenRect(), {25, 25, 125, 125});
}

struct AnchorCase {
  const char* name;
  Vec2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
  Rect screen;  // on the 1080 × 1920 canvas, y down from the top
};
void PrintTo(const AnchorCase& c, std::ostream* os) { *os << c.name; }

class Anchoring : public ::testing::TestWithParam<AnchorCase> {};

TEST_P(Anchoring, PlacesTheRectangleInItsParent) {
  const AnchorCase& c = GetParam();
  UiScene scene;
  eng::GameObject* box = scene.Box("Box", {}, {});
  auto* rect = box->GetComponent<eng::UIRect>();
  rect->anchorMin = c.anchorMin;
  rect->anchorMax = c.anchorMax;
  rect->pivot = c.pivot;
  rect->anchoredPosition = c.anchoredPosition;
  rect->sizeDelta = c.sizeDelta;
  ExpectRect(box->AddComponent<eng::Image>()->ScreenRect(), c.screen);
}

// The size is the span between the anchors plus sizeDelta, and the pivot is the point that
// anchoredPosition moves. StretchedWithInset is 1080 - 40 = 1040 wide, with 20 free on each side.
// BottomBar has its lower edge 30 above the bottom and its top at 30 + 120 = 150, which is 1920 -
// 150 = 1770 from the top of the screen.
INSTANTIATE_TEST_SUITE_P(
    Anchors, Anchoring,
    ::testing::Values(
        AnchorCase{"Centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 100}, {440, 910, 200, 100}},
        AnchorCase{"CentredAndMoved", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 50}, {200, 100}, {540, 860, 200, 100}},
        AnchorCase{"TopRightCorner", {1, 1}, {1, 1}, {1, 1}, {-20, -20}, {100, 50}, {960, 20, 100, 50}},
        AnchorCase{"StretchedWithInset", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-40, -40}, {20, 20, 1040, 1880}},
        AnchorCase{"BottomBar", {0, 0}, {1, 0}, {0.5f, 0}, {0, 30}, {0, 120}, {0, 1770, 1080, 120}},
        AnchorCase{"LeftHalf", {0, 0}, {0.5f, 1}, {0, 0.5f}, {0, 0}, {0, 0}, {0, 0, 540, 1920}}),
    [](const auto& p) { return std::string(p.param.name); });

// The panel covers x 340 to 740 and y 760 to 1160 on screen. Anchors from 0.5 to 1 in y pick its
// upper half, so the child keeps the top edge at 760 and is 200 high.
TEST(Layout, ChildrenAreLaidOutInTheirParentsRectangle) {
  UiScene scene;
  eng::GameObject* panel = scene.Box("Panel", {0, 0}, {400, 400});
  eng::GameObject* half = scene.Box("TopHalf", {}, {}, panel);
  auto* rect = half->GetComponent<eng::UIRect>();
  rect->anchorMin = {0, 0.5f};
  rect->anchorMax = {1, 1};
  ExpectRect(half->AddComponent<eng::Image>()->ScreenRect(), {340, 760, 400, 200});
}

TEST(Layout, TransformOffsetsRotatesAndScalesAboutThePivot) {
  UiScene scene;
  eng::GameObject* box = scene.Box("Box", {0, 0}, {100, 100});
  auto* image = box->AddComponent<eng::Image>();
  box->GetTransform().SetLocalPosition({10, 20, 0});
  // The transform's offset adds to the layout: the centre moves from (540, 960) to (550, 940), as
  // +20 in y is up. The scale and rotation below keep that centre, because the pivot lies in the
  // middle of the box.
  ExpectRect(image->ScreenRect(), {500, 890, 100, 100});
  box->GetTransform().SetLocalScale({2, 2, 1});
  ExpectRect(image->ScreenRect(), {450, 840, 200, 200});
  // The scale goes back to 1 so that the rotation is measured alone.
  box->GetTransform().SetLocalScale({1, 1, 1});
  box->GetTransform().SetLocalRotation(45);
  // ScreenRect gives the upright bounds of a turned box. At 45° these reach half the diagonal, 50
  // × √2 ≈ 70.7, to every side of the centre.
  const float half = 50 * std::sqrt(2.0f);
  ExpectRect(image->ScreenRect(), {550 - half, 940 - half, 2 * half, 2 * half});
}

// The group has no UIRect, so its image fills the panel's 400 × 200 rectangle. The local position
// then shifts it by 100, taking the left edge from 340 to 440.
TEST(Layout, ObjectsWithoutARectangleKeepTheirParentsAndMoveByTheirTransform) {
  UiScene scene;
  eng::GameObject* panel = scene.Box("Panel", {0, 0}, {400, 200});
  eng::GameObject* group = scene.engine->CreateObject("Group", panel);
  group->GetTransform().SetLocalPosition({100, 0, 0});
  auto* image = group->AddComponent<eng::Image>();
  ExpectRect(image->ScreenRect(), {440, 860, 400, 200});
}

// The box centre is at 540 - 300 = 240 across and 960 - 400 = 560 down, so the box spans 200 to
// 280 and 520 to 600. The first point lies inside near a corner, the second 10 pixels beyond the
// right edge.
TEST(Layout, ScreenCenterIsWhereAPressLands) {
  UiScene scene;
  auto* image = scene.Box("Box", {-300, 400}, {80, 80})->AddComponent<eng::Image>();
  EXPECT_EQ(image->ScreenCenter(), Vec2(240, 560));
  EXPECT_TRUE(image->ContainsScreenPoint({210, 530}));
  EXPECT_FALSE(image->ContainsScreenPoint({290, 560}));
}

}  // namespace
