// Sliced panels: corners keep their size on any rectangle, and shrink with their part of the
// picture when the rectangle is too small for them.
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "game/ui/sliced_image.h"
#include "tests/support/test_engine.h"

namespace {

struct SliceCase {
  const char* name;
  eng::Rect rect;
  float cornerSize;
  float corner;  // drawn across
};

class SlicedImageTest : public ::testing::TestWithParam<SliceCase> {};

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
  ASSERT_EQ(mesh.vertices.size(), 16u);
  ASSERT_EQ(mesh.indices.size(), 54u);

  const float xs[] = {r.x, r.x + c, r.x + r.w - c, r.x + r.w};
  const float ys[] = {r.y, r.y + c, r.y + r.h - c, r.y + r.h};
  const float u = 48.0f / image->sprite->region.w * c / GetParam().cornerSize;
  const float us[] = {0, u, 1 - u, 1};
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

INSTANTIATE_TEST_SUITE_P(Rects, SlicedImageTest,
                         ::testing::Values(SliceCase{"WidePanel", {-200, -50, 400, 100}, 40, 40},
                                           SliceCase{"Pill", {0, 0, 640, 160}, 80, 80},
                                           SliceCase{"TooShort", {0, 0, 400, 60}, 48, 30}),
                         [](const auto& param) { return std::string(param.param.name); });

}  // namespace
