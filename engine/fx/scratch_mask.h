#pragma once
// What is left of a scratch-card cover: a grid of square cells over a rectangle, each holding how
// much cover remains (255 whole, 0 scratched away). Brush strokes are capsules, so a stroke
// between two distant pointer positions erases everything in between; their edges are soft over
// about one cell. Independent of rendering: the surface uploads the cells as the cover's alpha.
#include <cstdint>
#include <vector>

#include "engine/core/math.h"

namespace eng {

class ScratchMask {
 public:
  // A mask over a SIZE rectangle centred on the origin (y up), with RESOLUTION cells along its
  // longer side and as many as keep the cells (nearly) square along the other.
  ScratchMask(Vec2 size = {1, 1}, int resolution = 128);

  Vec2 Size() const { return size_; }
  int Columns() const { return columns_; }
  int Rows() const { return rows_; }
  // Row 0 is the top of the rectangle, so rows read as an image.
  std::uint8_t Cover(int column, int row) const { return cells_[static_cast<size_t>(row * columns_ + column)]; }
  // The cover left at a point of the rectangle (0 outside it).
  std::uint8_t CoverAt(Vec2 point) const;
  const std::vector<std::uint8_t>& Cells() const { return cells_; }

  // Erases a round brush of RADIUS swept from FROM to TO (points and radius in the rectangle's
  // units). Parts outside the rectangle erase nothing.
  void EraseStroke(Vec2 from, Vec2 to, float radius);
  void EraseDot(Vec2 at, float radius) { EraseStroke(at, at, radius); }

  // Share of the cover scratched away: 0 whole, 1 gone.
  float ErasedFraction() const;
  // The whole cover again.
  void Reset();

  // Set by any change; the surface clears it after uploading the cells.
  bool Dirty() const { return dirty_; }
  void ClearDirty() { dirty_ = false; }

 private:
  Vec2 size_;
  int columns_ = 1, rows_ = 1;
  Vec2 cell_{1, 1};  // a cell's sides in the rectangle's units
  std::vector<std::uint8_t> cells_;
  std::int64_t erased_ = 0;  // sum over cells of 255 - cover
  bool dirty_ = true;
};

}  // namespace eng
