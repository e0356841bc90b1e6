// Level numbers in event names: at least three digits, zero-padded, never cut.
#include <gtest/gtest.h>

#include "game/services/analytics/event_names.h"
#include "tests/game/support/game_test.h"

namespace {

using namespace game::event_name;

using EventNamesTest = testing_support::GameTest;

// The four numbers cover each width: one digit gains two zeros, two digits gain one, three stay as
// they are, and 1000 shows that three is a minimum, not a fixed width.
TEST_F(EventNamesTest, LevelNumbersHaveAtLeastThreeDigits) {
  const std::pair<int, const char*> cases[] = {{7, "007"}, {42, "042"}, {123, "123"}, {1000, "1000"}};
  for (const auto& [level, nnn] : cases) EXPECT_EQ(Nnn(level), nnn) << "level " << level;
}

// Unlock takes its whole prefix from the caller, underscore included, and adds only the number, so
// "unlock_" and 5 give unlock_005. A padded milestone would read af_level_achieved_010.
TEST_F(EventNamesTest, NamesCarryThePaddedNumberButTheMilestoneThePlainOne) {
  EXPECT_EQ(Checkpoint(7), "checkpoint_007");
  EXPECT_EQ(HintLevel(42), "hint_level_042");
  EXPECT_EQ(SkipLevel(123), "skip_level_123");
  EXPECT_EQ(CompleteLevel(7), "complete_level_007");
  EXPECT_EQ(FailLevel(12), "fail_level_012");
  EXPECT_EQ(Skip(1000), "skip_1000");
  EXPECT_EQ(Unlock("unlock_", 5), "unlock_005");
  EXPECT_EQ(SpecialLevelRewardedSelector(2), "special_level_rewarded_selector_002");
  EXPECT_EQ(LevelAchievedMilestone(10), "af_level_achieved_10");
}

}  // namespace

namespace {

TEST_F(EventNamesTest, AnImpressionsParametersKeepTheirOrderAndKinds) {
  const game::AdImpression ad{"Hint", "network", "unit-1", "REWARDED", 0.0125};
  // The comparison covers order as well as content, and revenue has to stay a double here, while
  // country comes from the caller and not from the impression.
  const game::EventParams expected{{"ad_platform", std::string("mediator")}, {"ad_source", std::string("network")},
                                   {"ad_unit_name", std::string("unit-1")},  {"ad_format", std::string("REWARDED")},
                                   {"currency", std::string("USD")},          {"country", std::string("RU")},
                                   {"value", 0.0125}};
  EXPECT_EQ(game::AdImpressionParams("mediator", ad, "RU"), expected);

  const game::AdRevenueReport report = game::AdRevenueReportFor("vendor", "mediation-kind", ad);
  EXPECT_EQ(report.network, "network");
  EXPECT_EQ(report.revenue, 0.0125);
  EXPECT_EQ(report.currency, "USD");
  // Unlike the analytics parameters, these values are all text, so 0.0125 becomes "0.0125"; they
  // carry the placement and leave out the country.
  const game::AttributionValues values{{"ad_platform", "vendor"}, {"ad_source", "network"}, {"ad_unit_name", "unit-1"},
                                       {"ad_format", "REWARDED"}, {"placement", "Hint"},     {"value", "0.0125"},
                                       {"currency", "USD"}};
  EXPECT_EQ(report.values, values);
}

TEST_F(EventNamesTest, RevenueTextIsPlainDecimal) {
  // 0.00001 is the case that default stream formatting would turn into 1e-05, and 2 must come out
  // without a decimal point or trailing zeros.
  const std::pair<double, const char*> cases[] = {{0.0125, "0.0125"}, {0.00001, "0.00001"}, {2, "2"}, {0, "0"}, {1.5, "1.5"}};
  for (const auto& [revenue, text] : cases) EXPECT_EQ(game::RevenueText(revenue), text) << revenue;
}

}  // namespace
