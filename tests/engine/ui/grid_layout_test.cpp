// Grids: children in rows from the top, centred in their cells, inactive ones left out, and the
// grid's own height fitted to its rows.
#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/grid_layout.h"
#include "tests/engine/ui/ui_test_scene.h"

namespace {

using eng::Vec2;

TEST(GridLayout, PlacesActiveChildrenInRowsFromTheTopAndFitsItsHeight) {
  ui_test::UiScene scene;
  eng::GameObject* gridObject = scene.Box("Grid", {}, {0, 10});
  auto* own = gridObject->GetComponent<eng::UIRect>();
  own->anchorMin = {0, 1};
  own->anchorMax = {1, 1};
  own->pivot = {0.5f, 1};
  auto* grid = gridObject->AddComponent<eng::GridLayout>();
  grid->columns = 3;
  grid->cellSize = {100, 50};
  grid->spacing = {10, 20};
  grid->paddingTop = 5;
  grid->paddingBottom = 7;
  std::vector<eng::UIRect*> cells;
  for (int i = 0; i < 6; ++i) cells.push_back(scene.Box("Cell", {}, {1, 1}, gridObject)->GetComponent<eng::UIRect>());
  cells[1]->Object().SetActive(false);
  scene.engine.Step();

  // Five active cells: two rows of three and two.
  const std::vector<Vec2> expected{{-110, -30}, {0, -30}, {110, -30}, {-110, -100}, {0, -100}};
  const std::vector<eng::UIRect*> active{cells[0], cells[2], cells[3], cells[4], cells[5]};
  for (size_t i = 0; i < active.size(); ++i) {
    EXPECT_EQ(active[i]->anchoredPosition, expected[i]) << "cell " << i;
    EXPECT_EQ(active[i]->sizeDelta, (Vec2{100, 50}));
  }
  EXPECT_FLOAT_EQ(own->sizeDelta.y, 5 + 50 + 20 + 50 + 7);
  EXPECT_FLOAT_EQ(grid->CellCentreFromTop(4), 100);
  EXPECT_FLOAT_EQ(grid->HeightFor(0), 12);
}

}  // namespace
