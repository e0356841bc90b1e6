// Sliced panels: corners keep their size on any rectangle and shrink with their part of the
// picture when the rectangle is too small for them; a horizontal fill cuts the panel at its edge.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/engine.h"
#include "game/ui/sliced_image.h"
#include "tests/game/support/game_test.h"
#include "tests/support/test_engine.h"
#include "tests/support/case_name.h"

namespace {

// Builds sliced meshes and checks their vertices against values worked out by hand, in two
// parameterized suites. The first walks a 4 by 4 vertex grid and compares position and uv on
// rectangles of several shapes. The second applies a horizontal fill and looks at the x extent of
// the mesh and at the uv between its corners. Each test makes its own engine, takes the panel
// sprite from it and sets the image's fields before asking for the mesh.
struct SliceCase {
  const char* name;
  eng::Rect rect;
  float cornerSize;
  float corner;  // drawn across
};
void PrintTo(const SliceCase& c, std::ostream* os) { *os << c.name; }

class SlicedImageTest : public testing_support::GameTestWithParam<SliceCase> {};

TEST_P(SlicedImageTest, CornersKeepTheirSize) {
  testing_support::TestEngine engine;
  auto* image = engine->CreateObject("Panel")->AddComponent<game::SlicedImage>();
  image->sprite.asset = engine->GetAssets().Get<eng::Sprite>("panel");
  ASSERT_TRUE(image->sprite);
  image->border = 48;
  image->cornerSize = GetParam().cornerSize;
  const eng::Rect r = GetParam().rect;
  const float c = GetParam().corner;
  const eng::ImageMesh mesh = image->BuildSlicedMesh(r);
  // Four columns by four rows, and nine cells of two triangles each: 9 * 6 = 54. The loop below
  // indexes up to vertex 15, so a wrong count has to stop the test here.
  ASSERT_EQ(mesh.vertices.size(), 16u);
  ASSERT_EQ(mesh.indices.size(), 54u);

  const float xs[] = {r.x, r.x + c, r.x + r.w - c, r.x + r.w};
  const float ys[] = {r.y, r.y + c, r.y + r.h - c, r.y + r.h};
  // The border's share of the picture, scaled by how much of the asked corner size is drawn. In
  // TooShort that is 30 / 48, so the corner shows 30 units of the picture instead of 48.
  const float u = 48.0f / image->sprite->region.w * c / GetParam().cornerSize;
  const float us[] = {0, u, 1 - u, 1};
  // v runs against y: the row at r.y takes v = 1.
  const float vs[] = {1, 1 - u, u, 0};
  for (int row = 0; row < 4; ++row)
    for (int col = 0; col < 4; ++col) {
      const eng::Vertex& v = mesh.vertices[static_cast<size_t>(row * 4 + col)];
      SCOPED_TRACE(testing::Message() << "row " << row << " col " << col);
      EXPECT_FLOAT_EQ(v.position.x, xs[col]);
      EXPECT_FLOAT_EQ(v.position.y, ys[row]);
      EXPECT_FLOAT_EQ(v.uv.x, us[col]);
      EXPECT_FLOAT_EQ(v.uv.y, vs[row]);
    }
}

// In Pill the corners take up the whole height, so both middle rows lie at y = 80 and the mesh
// still has to keep its 16 vertices. In TooShort two corners of 48 do not fit into 60, which
// leaves 30 for each, across as well as down.
INSTANTIATE_TEST_SUITE_P(Rects, SlicedImageTest,
                         ::testing::Values(SliceCase{"WidePanel", {-200, -50, 400, 100}, 40, 40},
                                           SliceCase{"Pill", {0, 0, 640, 160}, 80, 80},
                                           SliceCase{"TooShort", {0, 0, 400, 60}, 48, 30}),
                         [](const auto& param) { return std::string(param.param.name); });

struct FillCase {
  const char* name;
  eng::FillOrigin origin;
  float amount;
  float from, to;  // the part of x shown
};
void PrintTo(const FillCase& c, std::ostream* os) { *os << c.name; }

class SlicedFillTest : public testing_support::GameTestWithParam<FillCase> {};

TEST_P(SlicedFillTest, AHorizontalFillCutsThePanelAtItsEdge) {
  testing_support::TestEngine engine;
  auto* image = engine->CreateObject("Bar")->AddComponent<game::SlicedImage>();
  image->sprite.asset = engine->GetAssets().Get<eng::Sprite>("panel");
  image->cornerSize = 40;
  image->fillMethod = eng::FillMethod::Horizontal;
  image->fillOrigin = GetParam().origin;
  image->fillAmount = GetParam().amount;
  const eng::ImageMesh mesh = image->BuildSlicedMesh({0, 0, 400, 80});
  // Starting values outside the bar: a mesh without vertices would leave them and fail, so even
  // the Empty case needs vertices, all at x = 0.
  float lowest = 1e9f, highest = -1e9f;
  for (const eng::Vertex& v : mesh.vertices) {
    lowest = std::min(lowest, v.position.x);
    highest = std::max(highest, v.position.x);
  }
  EXPECT_FLOAT_EQ(lowest, GetParam().from);
  EXPECT_FLOAT_EQ(highest, GetParam().to);
  // The picture is not squeezed into the shown part: at the cut it shows what lies there.
  const float u = 48.0f / image->sprite->region.w;
  // Only vertices strictly between the corners count. With the left half filled, the cut at x =
  // 200 must have a uv from the middle band; a squeezed picture would reach u = 1 there.
  for (const eng::Vertex& v : mesh.vertices) {
    if (v.position.x > 40 && v.position.x < 360) {
      EXPECT_TRUE(v.uv.x > u - 1e-5f && v.uv.x < 1 - u + 1e-5f) << v.position.x;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Fills, SlicedFillTest,
                         ::testing::Values(FillCase{"HalfFromTheLeft", eng::FillOrigin::Left, 0.5f, 0, 200},
                                           FillCase{"QuarterFromTheRight", eng::FillOrigin::Right, 0.25f, 300, 400},
                                           FillCase{"Empty", eng::FillOrigin::Left, 0, 0, 0},
                                           FillCase{"Full", eng::FillOrigin::Left, 1, 0, 400}),
                         [](const auto& param) { return std::string(param.param.name); });

}  // namespace
