/*
 * Builds image meshes from a rectangle, a fill and a colour, then judges them by measuring what
 * the triangles cover instead of comparing vertex lists. Each fill case goes through
 * BuildImageMesh, and the result is reduced to a total area and a bounding box, so the
 * triangulation may change freely as long as the covered shape stays the same. The remaining tests
 * check texture coordinates, vertex colour, the empty rectangle and the aspect fit, directly and
 * through an Image holding a square sprite. Mesh positions have y growing upwards, so the top edge
 * of the test rectangle is y = 100.
 */
#include "engine/ui/image_mesh.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/ui/image.h"
#include "tests/support/case_name.h"

namespace {

using eng::FillMethod;
using eng::FillOrigin;
using eng::ImageFill;
using eng::ImageMesh;
using eng::Rect;
using eng::Vec2;

constexpr Rect kRect{0, 0, 200, 100};

// Sums half the absolute cross product of two edges for each index triple. The absolute value
// makes winding irrelevant, and overlapping triangles count twice, so a matching total also speaks
// against overlap. An empty mesh gives 0.
float Area(const ImageMesh& mesh) {
  float area = 0;
  for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
    Vec2 a = mesh.vertices[mesh.indices[i]].position, b = mesh.vertices[mesh.indices[i + 1]].position,
         c = mesh.vertices[mesh.indices[i + 2]].position;
    area += std::fabs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
  }
  return area;
}

// Seeds both corners from the first vertex and widens them over the rest. The mesh must have a
// vertex, since at(0) throws on an empty one.
Rect Bounds(const ImageMesh& mesh) {
  Vec2 lo = mesh.vertices.at(0).position, hi = lo;
  for (const eng::Vertex& v : mesh.vertices) {
    lo = {std::min(lo.x, v.position.x), std::min(lo.y, v.position.y)};
    hi = {std::max(hi.x, v.position.x), std::max(hi.y, v.position.y)};
  }
  return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

struct FillCase {
  const char* name;
  ImageFill fill;
  float area;    // of the 200 × 100 rectangle's 20000
  Rect bounds;   // of the vertices; unchecked when the mesh is empty
};
void PrintTo(const FillCase& c, std::ostream* os) { *os << c.name; }

class FillGeometry : public ::testing::TestWithParam<FillCase> {};

TEST_P(FillGeometry, CoversTheFilledPart) {
  const FillCase& c = GetParam();
  ImageMesh mesh = eng::BuildImageMesh(kRect, c.fill, eng::Color::White());
  ASSERT_EQ(mesh.indices.size() % 3, 0u);
  EXPECT_NEAR(Area(mesh), c.area, 0.5f);
  // The expected area is a literal 0 in the empty cases, so an exact comparison is enough.
  // Returning here also keeps Bounds away from a mesh without vertices.
  if (c.area == 0) {
    EXPECT_TRUE(mesh.indices.empty());
    return;
  }
  Rect b = Bounds(mesh);
  EXPECT_NEAR(b.x, c.bounds.x, 0.01f);
  EXPECT_NEAR(b.y, c.bounds.y, 0.01f);
  EXPECT_NEAR(b.w, c.bounds.w, 0.01f);
  EXPECT_NEAR(b.h, c.bounds.h, 0.01f);
}

constexpr ImageFill Horizontal(float amount, FillOrigin origin = FillOrigin::Left) {
  return {FillMethod::Horizontal, amount, origin, true};
}
constexpr ImageFill Radial(float amount, bool clockwise = true) {
  return {FillMethod::Radial360, amount, FillOrigin::Left, clockwise};
}

// Areas follow from the 200 × 100 rectangle with its centre at (100, 50). An eighth turn goes up
// 50 and right 50 to (150, 100), a triangle of 50 × 50 / 2 = 1250. Three eighths is the whole
// top-right quarter, 5000, plus the bottom-right quarter less such a triangle, 5000 - 1250 = 3750,
// together 8750.
INSTANTIATE_TEST_SUITE_P(
    Fills, FillGeometry,
    ::testing::Values(
        FillCase{"None", {FillMethod::None, 0.3f, FillOrigin::Left, true}, 20000, kRect},
        FillCase{"HorizontalEmpty", Horizontal(0), 0, {}},
        FillCase{"HorizontalQuarter", Horizontal(0.25f), 5000, {0, 0, 50, 100}},
        FillCase{"HorizontalHalf", Horizontal(0.5f), 10000, {0, 0, 100, 100}},
        FillCase{"HorizontalFull", Horizontal(1), 20000, kRect},
        FillCase{"HorizontalQuarterFromRight", Horizontal(0.25f, FillOrigin::Right), 5000, {150, 0, 50, 100}},
        FillCase{"HorizontalBeyondOneIsFull", Horizontal(1.5f), 20000, kRect},
        FillCase{"RadialEmpty", Radial(0), 0, {}},
        // A quarter turn clockwise from the top sweeps the top-right quarter.
        FillCase{"RadialQuarter", Radial(0.25f), 5000, {100, 50, 100, 50}},
        FillCase{"RadialHalf", Radial(0.5f), 10000, {100, 0, 100, 100}},
        FillCase{"RadialFull", Radial(1), 20000, kRect},
        FillCase{"RadialQuarterCounterClockwise", Radial(0.25f, false), 5000, {0, 50, 100, 50}},
        // The sweep is by angle: 45° on a wide rectangle reaches the top edge early.
        FillCase{"RadialEighthOnAWideRect", Radial(0.125f), 1250, {100, 50, 50, 50}},
        // Past the first corner the fan bends around it.
        FillCase{"RadialThreeEighths", Radial(0.375f), 8750, {100, 0, 100, 100}}),
    [](const auto& p) { return std::string(p.param.name); });

// Half of a 200 wide rectangle starting at x = 10 ends at x = 110. There u is 0.5, not 1, because
// a partial fill cuts the picture off instead of squeezing it; v is 0 at the top, y = 120, and 1
// at the bottom, y = 20.
TEST(ImageMesh, UvRunsFromTheTopLeftOfTheWholeRectangle) {
  ImageMesh mesh = eng::BuildImageMesh({10, 20, 200, 100}, Horizontal(0.5f), eng::Color::White());
  for (const eng::Vertex& v : mesh.vertices) {
    if (v.position.x == 10 && v.position.y == 120) {
      EXPECT_EQ(v.uv, Vec2(0, 0));
    }
    if (v.position.x == 110 && v.position.y == 20) {
      EXPECT_EQ(v.uv, Vec2(0.5f, 1));
    }
  }
  EXPECT_EQ(mesh.vertices.size(), 4u);
}

TEST(ImageMesh, EmptyRectangleDrawsNothing) {
  EXPECT_TRUE(eng::BuildImageMesh({0, 0, 0, 50}, {}, eng::Color::White()).indices.empty());
}

TEST(ImageMesh, VerticesCarryTheColour) {
  eng::Color tint{1, 0, 0, 0.5f};
  for (const eng::Vertex& v : eng::BuildImageMesh(kRect, Radial(0.6f), tint).vertices) EXPECT_EQ(v.color, tint);
}

// The aspect is width over height. For 1 the height of 100 limits the size, leaving (200 - 100) /
// 2 = 50 on each side; for 4 the width limits it to 200 / 4 = 50 high, with 25 above and below.
TEST(FitAspect, CentresTheLargestRectangleOfTheShape) {
  struct Case {
    float aspect;
    Rect expected;
  };
  for (const Case& c : {Case{1, {50, 0, 100, 100}}, Case{4, {0, 25, 200, 50}}, Case{2, kRect}}) {
    Rect r = eng::FitAspect(kRect, c.aspect);
    EXPECT_FLOAT_EQ(r.x, c.expected.x) << c.aspect;
    EXPECT_FLOAT_EQ(r.y, c.expected.y) << c.aspect;
    EXPECT_FLOAT_EQ(r.w, c.expected.w) << c.aspect;
    EXPECT_FLOAT_EQ(r.h, c.expected.h) << c.aspect;
  }
}

TEST(ImageMesh, PreserveAspectFitsTheSpriteShape) {
  auto sprite = std::make_shared<eng::Sprite>();
  sprite->region = {0, 0, 64, 64};
  eng::Image image;
  image.sprite.asset = sprite;
  image.preserveAspect = true;
  EXPECT_FLOAT_EQ(Bounds(image.BuildMesh(kRect)).w, 100);
  image.preserveAspect = false;
  EXPECT_FLOAT_EQ(Bounds(image.BuildMesh(kRect)).w, 200);
}

}  // namespace
