/*
 * Keeps a grid of cover values that brush strokes lower and Reset makes whole. Points come in with
 * y up and the origin at the rectangle's centre, while cells are stored row by row from the top
 * left. EraseStroke keeps a running total of what it removed, so ErasedFraction needs no pass over
 * the cells.
 */
#include "engine/fx/scratch_mask.h"

#include <algorithm>
#include <cmath>

namespace eng {

namespace {

// A segment of no length, as EraseDot makes, counts as the point A and avoids dividing by zero.
float DistanceToSegment(Vec2 p, Vec2 a, Vec2 b) {
  const Vec2 ab = b - a;
  const float length2 = ab.LengthSquared();
  const float t = length2 > 0 ? math::Clamp01(Vec2::Dot(p - a, ab) / length2) : 0.0f;
  return Vec2::Distance(p, a + ab * t);
}

}  // namespace

ScratchMask::ScratchMask(Vec2 size, int resolution) : size_{std::max(size.x, 1e-3f), std::max(size.y, 1e-3f)} {
  resolution = std::max(resolution, 1);
  const float longer = std::max(size_.x, size_.y);
  // A 4 x 3 rectangle at resolution 128 gets 128 columns and 96 rows, with cells 0.03125 on each
  // side.
  columns_ = std::max(1, static_cast<int>(std::lround(static_cast<float>(resolution) * size_.x / longer)));
  rows_ = std::max(1, static_cast<int>(std::lround(static_cast<float>(resolution) * size_.y / longer)));
  // The cells tile the rectangle exactly, so they are square to within one cell's rounding.
  cell_ = {size_.x / static_cast<float>(columns_), size_.y / static_cast<float>(rows_)};
  Reset();
}

void ScratchMask::Reset() {
  cells_.assign(static_cast<size_t>(columns_ * rows_), 255);
  erased_ = 0;
  dirty_ = true;
}

std::uint8_t ScratchMask::CoverAt(Vec2 point) const {
  // In that 4 x 3 mask the centre falls in column 64, row 48; x = 2, the right edge, gives column
  // 128 and counts as outside.
  const int column = static_cast<int>(std::floor((point.x + size_.x * 0.5f) / cell_.x));
  const int row = static_cast<int>(std::floor((size_.y * 0.5f - point.y) / cell_.y));
  if (column < 0 || column >= columns_ || row < 0 || row >= rows_) return 0;
  return Cover(column, row);
}

void ScratchMask::EraseStroke(Vec2 from, Vec2 to, float radius) {
  if (radius <= 0) return;
  // Only the cells the capsule's bounds touch.
  const float left = -size_.x * 0.5f, top = size_.y * 0.5f;
  // Clamped before the cast, so a stroke from far away cannot overflow.
  const auto column = [&](float x) {
    return static_cast<int>(std::floor(math::Clamp((x - left) / cell_.x, -2.0f, static_cast<float>(columns_) + 2)));
  };
  const auto row = [&](float y) {
    return static_cast<int>(std::floor(math::Clamp((top - y) / cell_.y, -2.0f, static_cast<float>(rows_) + 2)));
  };
  // The extra cell on each side takes in the soft edge, which reaches past the radius. A stroke
  // wholly outside leaves an empty range.
  const int c0 = std::max(0, column(std::min(from.x, to.x) - radius) - 1);
  const int c1 = std::min(columns_ - 1, column(std::max(from.x, to.x) + radius) + 1);
  const int r0 = std::max(0, row(std::max(from.y, to.y) + radius) - 1);
  const int r1 = std::min(rows_ - 1, row(std::min(from.y, to.y) - radius) + 1);
  const float soft = std::max(cell_.x, cell_.y);
  for (int r = r0; r <= r1; ++r) {
    for (int c = c0; c <= c1; ++c) {
      const Vec2 centre{left + (static_cast<float>(c) + 0.5f) * cell_.x, top - (static_cast<float>(r) + 0.5f) * cell_.y};
      // Cover ramps from none half a cell inside the brush's edge to whole half a cell outside it.
      const float kept = math::Clamp01((DistanceToSegment(centre, from, to) - radius) / soft + 0.5f);
      // A centre exactly on the brush's edge keeps 0.5, stored as 128.
      const auto target = static_cast<std::uint8_t>(std::lround(kept * 255));
      std::uint8_t& cell = cells_[static_cast<size_t>(r * columns_ + c)];
      // Cover only ever falls here, so going over the same place again does not count twice in
      // erased_.
      if (target >= cell) continue;
      erased_ += cell - target;
      cell = target;
      dirty_ = true;
    }
  }
}

float ScratchMask::ErasedFraction() const {
  return static_cast<float>(static_cast<double>(erased_) / (255.0 * static_cast<double>(cells_.size())));
}

}  // namespace eng
