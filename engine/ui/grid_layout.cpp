/*
 * Turns a running index over the shown children into a row and column, and overwrites anchors,
 * pivot, size and position in each child's UIRect. Layout takes vertical positions from
 * CellCentreFromTop and its own height from HeightFor, so placement and height follow the same row
 * rule.
 */
#include "engine/ui/grid_layout.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/fields.h"
#include "engine/ui/ui_rect.h"

namespace eng {

ENG_REGISTER_COMPONENT(GridLayout);

void GridLayout::Reflect(Fields& f) {
  f("columns", columns);
  f("cellSize", cellSize);
  f("spacing", spacing);
  f("paddingTop", paddingTop);
  f("paddingBottom", paddingBottom);
}

float GridLayout::HeightFor(int count) const {
  // Rounds up, so a part-filled row counts whole: 7 cells in 3 columns give (7 + 2) / 3 = 3 rows,
  // and 0 cells give none.
  const int rows = (std::max(count, 0) + std::max(columns, 1) - 1) / std::max(columns, 1);
  return paddingTop + paddingBottom + rows * cellSize.y + std::max(rows - 1, 0) * spacing.y;
}

float GridLayout::CellCentreFromTop(int index) const {
  const int row = std::max(index, 0) / std::max(columns, 1);
  return paddingTop + row * (cellSize.y + spacing.y) + cellSize.y / 2;
}

void GridLayout::Layout() {
  const int perRow = std::max(columns, 1);
  const float rowWidth = perRow * cellSize.x + (perRow - 1) * spacing.x;
  int index = 0;
  for (GameObject* child : Object().Children()) {
    if (!child->ActiveSelf() || child->IsDestroyed()) continue;
    UIRect* rect = child->GetComponent<UIRect>();
    if (!rect) continue;
    const int row = index / perRow, column = index % perRow;
    rect->anchorMin = rect->anchorMax = {0.5f, 1};
    rect->pivot = {0.5f, 0.5f};
    rect->sizeDelta = cellSize;
    // Offsets run from the parent's top centre, y up, hence the minus. With the defaults a row is
    // 940 wide and its first centre lies at -470 + 150 = -320.
    rect->anchoredPosition = {-rowWidth / 2 + column * (cellSize.x + spacing.x) + cellSize.x / 2,
                              -CellCentreFromTop(row * perRow)};
    // Skipped children don't advance the index, so they leave no gap.
    ++index;
  }
  if (UIRect* own = GetComponent<UIRect>()) own->sizeDelta.y = HeightFor(index);
}

}  // namespace eng
