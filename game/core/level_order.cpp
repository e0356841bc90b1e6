/*
 * Pure arithmetic on level numbers, except that NextInOrder reorders the caller's list.
 */
#include "game/core/level_order.h"

#include <algorithm>

namespace game::level_order {

int TemplateNumber(int level, int limit) {
  if (limit <= 0) return level;
  int r = level % limit;
  return r == 0 ? limit : r;
}

std::string TemplatePath(int templateNumber) { return "StageLevel/Level_" + std::to_string(templateNumber); }

int NextInOrder(std::vector<int>& levels) {
  std::sort(levels.begin(), levels.end());
  int candidate = 1;
  for (int v : levels) {
    candidate = v + 1;
    // In [1, 2, 4], 2 follows 1 but nothing follows 2, so the search stops at 3.
    if (!std::binary_search(levels.begin(), levels.end(), candidate)) break;
  }
  return candidate;
}

int FindDivisibleNumber(int dividend) { return dividend % 3 == 0 ? dividend / 3 - 1 : -1; }

}  // namespace game::level_order
