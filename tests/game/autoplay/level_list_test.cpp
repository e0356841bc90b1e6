// Level lists as the command line writes them.
#include <gtest/gtest.h>

#include "game/autoplay/level_list.h"
#include "tests/game/support/game_test.h"

namespace {

using game::autoplay::LevelId;
using game::autoplay::ParseLevelList;

using LevelListTest = testing_support::GameTest;

TEST_F(LevelListTest, NumbersRangesSpecialLevelsAndAll) {
  struct Case {
    const char* text;
    std::vector<LevelId> levels;
  };
  // The flag in a LevelId is true for a special level. Spaces around an entry are dropped, 3-3 is
  // a range of one, and the order stays as written.
  const Case cases[] = {
      {"7", {{false, 7}}},
      {"1-4,7", {{false, 1}, {false, 2}, {false, 3}, {false, 4}, {false, 7}}},
      {"s1-s3", {{true, 1}, {true, 2}, {true, 3}}},
      {"2, s5 ,3-3", {{false, 2}, {true, 5}, {false, 3}}},
      {"S2", {{true, 2}}},
  };
  for (const Case& c : cases) {
    std::string error;
    auto list = ParseLevelList(c.text, error);
    ASSERT_TRUE(list) << c.text << ": " << error;
    EXPECT_FALSE(list->all);
    EXPECT_EQ(list->levels, c.levels) << c.text;
  }
  std::string error;
  auto all = ParseLevelList("all", error);
  ASSERT_TRUE(all);
  // The parser sees only the text, not the content, so "all" comes back as a flag.
  EXPECT_TRUE(all->all);
}

TEST_F(LevelListTest, RefusesWhatIsNotALevelOrARange) {
  // Levels count from 1, a range rises and has the same kind at both ends, and "all" stands alone.
  for (const char* text : {"", "0", "x", "1,", "4-2", "s1-3", "1-s3", "-3", "s", "1.5", "all,2"}) {
    std::string error;
    EXPECT_FALSE(ParseLevelList(text, error)) << text;
    EXPECT_FALSE(error.empty()) << text;
  }
}

}  // namespace
