// The scratch mask: strokes erase what the brush sweeps and nothing else, the erased share runs
// from 0 to 1, and the grid keeps its cells square whatever the rectangle's shape.
#include "engine/fx/scratch_mask.h"

#include <gtest/gtest.h>

namespace fx_test {
namespace {

using eng::ScratchMask;
using eng::Vec2;

TEST(ScratchMask, StartsWholeAndResetMakesItWholeAgain) {
  ScratchMask mask({4, 2}, 64);
  EXPECT_EQ(mask.ErasedFraction(), 0);
  EXPECT_EQ(mask.CoverAt({0, 0}), 255);
  mask.EraseDot({0, 0}, 0.5f);
  EXPECT_GT(mask.ErasedFraction(), 0);
  mask.Reset();
  EXPECT_EQ(mask.ErasedFraction(), 0);
  EXPECT_EQ(mask.CoverAt({0, 0}), 255);
}

TEST(ScratchMask, CellsStaySquareAlongTheShorterSide) {
  ScratchMask wide({4, 1}, 128);
  EXPECT_EQ(wide.Columns(), 128);
  EXPECT_EQ(wide.Rows(), 32);
  ScratchMask tall({1, 3}, 90);
  EXPECT_EQ(tall.Columns(), 30);
  EXPECT_EQ(tall.Rows(), 90);
}

TEST(ScratchMask, AStrokeAlongTheBottomHalfErasesAboutHalf) {
  ScratchMask mask({2, 2}, 128);
  // The brush spans the bottom half's height and the stroke runs past both sides.
  mask.EraseStroke({-5, -0.5f}, {5, -0.5f}, 0.5f);
  EXPECT_NEAR(mask.ErasedFraction(), 0.5, 0.01);
  EXPECT_EQ(mask.CoverAt({0.3f, -0.5f}), 0);
  EXPECT_EQ(mask.CoverAt({0.3f, 0.5f}), 255);
}

TEST(ScratchMask, ErasingEverythingReachesExactlyOne) {
  ScratchMask mask({3, 2}, 64);
  mask.EraseStroke({-3, 0}, {3, 0}, 3);
  EXPECT_EQ(mask.ErasedFraction(), 1);
  mask.EraseStroke({-3, 0}, {3, 0}, 3);  // erasing again adds nothing
  EXPECT_EQ(mask.ErasedFraction(), 1);
}

TEST(ScratchMask, AStrokeBetweenDistantPointsLeavesNoGap) {
  ScratchMask mask({8, 2}, 256);
  mask.EraseStroke({-3.5f, 0}, {3.5f, 0}, 0.2f);
  for (float x = -3.5f; x <= 3.5f; x += 0.05f) EXPECT_EQ(mask.CoverAt({x, 0}), 0) << "at x = " << x;
  EXPECT_EQ(mask.CoverAt({0, 0.6f}), 255);
  // A capsule: a band the brush's width plus round ends.
  const float expected = (7 * 0.4f + 3.14159f * 0.2f * 0.2f) / 16;
  EXPECT_NEAR(mask.ErasedFraction(), expected, 0.01);
}

TEST(ScratchMask, StrokesOutsideTheRectangleEraseNothing) {
  ScratchMask mask({2, 2}, 64);
  mask.EraseStroke({-10, 5}, {10, 5}, 1);
  mask.EraseDot({1e9f, -1e9f}, 2);
  EXPECT_EQ(mask.ErasedFraction(), 0);
}

TEST(ScratchMask, TheBrushEdgeIsSoftOverAboutOneCell) {
  ScratchMask mask({4, 4}, 40);  // cells of 0.1
  mask.EraseDot({0, 0}, 1.03f);  // an edge between cell centres
  EXPECT_EQ(mask.CoverAt({0.85f, 0.05f}), 0);
  EXPECT_EQ(mask.CoverAt({1.15f, 0.05f}), 255);
  const int edge = mask.CoverAt({1.0f, 0.05f});
  EXPECT_GT(edge, 0);
  EXPECT_LT(edge, 255);
}

TEST(ScratchMask, ChangesMarkItDirtyForUpload) {
  ScratchMask mask({2, 2}, 16);
  EXPECT_TRUE(mask.Dirty());
  mask.ClearDirty();
  mask.EraseDot({5, 5}, 0.5f);  // outside: nothing changes
  EXPECT_FALSE(mask.Dirty());
  mask.EraseDot({0, 0}, 0.5f);
  EXPECT_TRUE(mask.Dirty());
}

}  // namespace
}  // namespace fx_test
