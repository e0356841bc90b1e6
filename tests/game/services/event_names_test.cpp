// Level numbers in event names: at least three digits, zero-padded, never cut.
#include <gtest/gtest.h>

#include "game/services/analytics/event_names.h"
#include "tests/game/support/game_test.h"

namespace {

using namespace game::event_name;

using EventNamesTest = testing_support::GameTest;

TEST_F(EventNamesTest, LevelNumbersHaveAtLeastThreeDigits) {
  const std::pair<int, const char*> cases[] = {{7, "007"}, {42, "042"}, {123, "123"}, {1000, "1000"}};
  for (const auto& [level, nnn] : cases) EXPECT_EQ(Nnn(level), nnn) << "level " << level;
}

TEST_F(EventNamesTest, NamesCarryThePaddedNumberButTheMilestoneThePlainOne) {
  EXPECT_EQ(Checkpoint(7), "checkpoint_007");
  EXPECT_EQ(HintLevel(42), "hint_level_042");
  EXPECT_EQ(SkipLevel(123), "skip_level_123");
  EXPECT_EQ(LevelAchievedMilestone(10), "af_level_achieved_10");
}

}  // namespace
