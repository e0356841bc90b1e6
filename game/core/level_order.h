#pragma once
// The arithmetic of the level catalogue: which template a level number uses, and which main
// level comes next after a win.
#include <string>
#include <vector>

namespace game::level_order {

// Level numbers above LIMIT cycle through the templates (limit 50: 51 → 1, 100 → 50); a limit of
// 0 means no wrap.
int TemplateNumber(int level, int limit);

// "StageLevel/Level_12" for template 12.
std::string TemplatePath(int templateNumber);

// Sorts LEVELS ascending in place and returns the first number missing after the lowest
// completed level: [1, 2, 3, 5] → 4, [2, 3] → 4, [1, 1] → 2, [] → 1.
int NextInOrder(std::vector<int>& levels);

// −1 unless DIVIDEND is a multiple of 3, else DIVIDEND ÷ 3 − 1.
int FindDivisibleNumber(int dividend);

}  // namespace game::level_order
