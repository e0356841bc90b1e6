// Which template a level number uses and which level follows a win.
#include <gtest/gtest.h>

#include <vector>

#include "game/core/level_order.h"
#include "tests/game/support/game_test.h"

namespace {

using namespace game::level_order;

using LevelOrder = testing_support::GameTest;

// Levels count from 1, so the wrap runs from the limit back to 1 and not to 0: with a limit of 50,
// level 100 stays on 50 and level 101 gives 1. A limit of 0 switches the wrap off.
TEST_F(LevelOrder, TemplateNumberWrapsPastTheLimit) {
  struct Case { int level, limit, expected; };
  for (Case c : {Case{1, 50, 1}, Case{50, 50, 50}, Case{51, 50, 1}, Case{100, 50, 50}, Case{101, 50, 1},
                 Case{7, 0, 7}, Case{120, 0, 120}}) {
    EXPECT_EQ(TemplateNumber(c.level, c.limit), c.expected) << "level " << c.level << " limit " << c.limit;
  }
}

TEST_F(LevelOrder, TemplatePathHasNoLeadingZeros) {
  EXPECT_EQ(TemplatePath(12), "StageLevel/Level_12");
  EXPECT_EQ(TemplatePath(1), "StageLevel/Level_1");
}

// The search begins at the lowest level in the list, so {2, 3} gives 4 and the absent level 1 is
// no gap. A repeated entry is no gap either.
TEST_F(LevelOrder, NextIsFirstGapAfterLowestCompletedLevel) {
  struct Case { std::vector<int> levels; int expected; std::vector<int> sorted; };
  for (Case c : {Case{{}, 1, {}}, Case{{1}, 2, {1}}, Case{{1, 2, 3, 5}, 4, {1, 2, 3, 5}},
                 Case{{5, 3, 1, 2}, 4, {1, 2, 3, 5}}, Case{{2, 3}, 4, {2, 3}}, Case{{1, 1}, 2, {1, 1}},
                 Case{{3, 1, 1, 2}, 4, {1, 1, 2, 3}}}) {
    std::vector<int> levels = c.levels;
    EXPECT_EQ(NextInOrder(levels), c.expected);
    EXPECT_EQ(levels, c.sorted) << "the list is sorted in place";
  }
}

// A positive multiple of three gives its zero-based position, so 9 gives 9 / 3 - 1 = 2; the other
// inputs give -1.
TEST_F(LevelOrder, FindDivisibleNumber) {
  EXPECT_EQ(FindDivisibleNumber(0), -1);
  EXPECT_EQ(FindDivisibleNumber(3), 0);
  EXPECT_EQ(FindDivisibleNumber(5), -1);
  EXPECT_EQ(FindDivisibleNumber(9), 2);
}

}  // namespace
