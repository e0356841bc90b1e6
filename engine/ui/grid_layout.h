#pragma once
// Lays out the active children of its object in rows of `columns` cells, left to right and top
// to bottom, each child centred in its cell and sized to cellSize, and makes its own rectangle
// just tall enough for the rows (its top stays put: give it a pivot at the top). A scroll list's
// content is usually one.
#include "engine/core/component.h"

namespace eng {

class UIRect;

class GridLayout : public Component {
  ENG_COMPONENT(GridLayout)
 public:
  int columns = 3;
  Vec2 cellSize{300, 300};
  Vec2 spacing{20, 20};
  float paddingTop = 0;
  float paddingBottom = 0;

  void Reflect(Fields& f) override;
  void LateUpdate() override { Layout(); }

  // Places the children now (also done every frame, for children added or shown since).
  void Layout();
  // The height the rows take, paddings included, for COUNT cells.
  float HeightFor(int count) const;
  // How far below the top the centre of cell INDEX lies.
  float CellCentreFromTop(int index) const;
};

}  // namespace eng
