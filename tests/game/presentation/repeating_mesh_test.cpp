// The mesh of a repeating picture: cut where the picture repeats, each piece showing its share of
// one copy, so a rectangle moved by whole copies draws exactly the same.
#include <gtest/gtest.h>

#include "game/presentation/repeating_mesh.h"
#include "tests/game/support/game_test.h"

namespace {

struct Piece {
  float x0, x1, y0, y1;  // in the rectangle
  float u0, u1;          // across one copy, from the left
  float v0, v1;          // vertex uv from the top: v0 at the piece's top, v1 at its bottom
};

// The pieces of MESH, read back from its quads.
std::vector<Piece> Pieces(const eng::ImageMesh& mesh) {
  std::vector<Piece> pieces;
  for (size_t i = 0; i + 3 < mesh.vertices.size(); i += 4) {
    const eng::Vertex& bottomLeft = mesh.vertices[i];
    const eng::Vertex& topRight = mesh.vertices[i + 2];
    pieces.push_back({bottomLeft.position.x, topRight.position.x, bottomLeft.position.y, topRight.position.y,
                      bottomLeft.uv.x, topRight.uv.x, topRight.uv.y, bottomLeft.uv.y});
  }
  return pieces;
}

void ExpectPieces(const eng::ImageMesh& mesh, const std::vector<Piece>& expected) {
  const std::vector<Piece> got = Pieces(mesh);
  ASSERT_EQ(got.size(), expected.size());
  ASSERT_EQ(mesh.indices.size(), expected.size() * 6);
  for (size_t i = 0; i < got.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_NEAR(got[i].x0, expected[i].x0, 1e-4f);
    EXPECT_NEAR(got[i].x1, expected[i].x1, 1e-4f);
    EXPECT_NEAR(got[i].y0, expected[i].y0, 1e-4f);
    EXPECT_NEAR(got[i].y1, expected[i].y1, 1e-4f);
    EXPECT_NEAR(got[i].u0, expected[i].u0, 1e-4f);
    EXPECT_NEAR(got[i].u1, expected[i].u1, 1e-4f);
    EXPECT_NEAR(got[i].v0, expected[i].v0, 1e-4f);
    EXPECT_NEAR(got[i].v1, expected[i].v1, 1e-4f);
  }
}

const eng::Color kWhite{1, 1, 1, 1};

using RepeatingMeshTest = testing_support::GameTest;

TEST_F(RepeatingMeshTest, AnOffsetShowsTheRestOfTheCopyThenTheStartOfTheNext) {
  ExpectPieces(game::BuildRepeatingMesh({0, 0, 100, 50}, {0.25f, 0, 1, 1}, kWhite),
               {{0, 75, 0, 50, 0.25f, 1, 0, 1}, {75, 100, 0, 50, 0, 0.25f, 0, 1}});
}

TEST_F(RepeatingMeshTest, TilingTwiceEachWayMakesFourWholeCopies) {
  ExpectPieces(game::BuildRepeatingMesh({-10, -10, 20, 20}, {0, 0, 2, 2}, kWhite),
               {{-10, 0, -10, 0, 0, 1, 0, 1},
                {0, 10, -10, 0, 0, 1, 0, 1},
                {-10, 0, 0, 10, 0, 1, 0, 1},
                {0, 10, 0, 10, 0, 1, 0, 1}});
}

TEST_F(RepeatingMeshTest, AVerticalOffsetCountsUpFromTheBottomOfThePicture) {
  // The lower half of the rectangle shows the top half of the picture (uv from the top: 0 to 0.5).
  ExpectPieces(game::BuildRepeatingMesh({0, 0, 10, 10}, {0, 0.5f, 1, 1}, kWhite),
               {{0, 10, 0, 5, 0, 1, 0, 0.5f}, {0, 10, 5, 10, 0, 1, 0.5f, 1}});
}

TEST_F(RepeatingMeshTest, MovingByWholeCopiesDrawsTheSame) {
  const eng::ImageMesh reference = game::BuildRepeatingMesh({0, 0, 100, 100}, {0.2f, 0.7f, 1.5f, 1}, kWhite);
  for (float shift : {1.0f, -1.0f, 3.0f}) {
    SCOPED_TRACE(shift);
    ExpectPieces(game::BuildRepeatingMesh({0, 0, 100, 100}, {0.2f + shift, 0.7f - shift, 1.5f, 1}, kWhite),
                 Pieces(reference));
  }
}

TEST_F(RepeatingMeshTest, NothingWithoutArea) {
  EXPECT_TRUE(game::BuildRepeatingMesh({0, 0, 0, 10}, {0, 0, 1, 1}, kWhite).vertices.empty());
  EXPECT_TRUE(game::BuildRepeatingMesh({0, 0, 10, 10}, {0, 0, 1, 0}, kWhite).vertices.empty());
}

}  // namespace
