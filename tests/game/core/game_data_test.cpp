// Stored progress records as start-up reads them: whatever a record held, what the game saves
// back reads as the same record with nothing left to repair, so a record never drifts between
// launches; damage gives exactly a new player's record.
#include "game/core/game_data.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "tests/support/case_name.h"

namespace {

struct StoredText {
  const char* name;
  const char* text;
  bool damaged;
};
void PrintTo(const StoredText& c, std::ostream* os) { *os << c.name; }

class StoredProgress : public ::testing::TestWithParam<StoredText> {};

TEST_P(StoredProgress, ReadsAsARecordThatSavesAndReadsBackUnchanged) {
  const game::StoredRecord<game::GameData> read = game::ReadGameData(GetParam().text, 3, 2);
  EXPECT_EQ(read.damage.has_value(), GetParam().damaged);
  if (read.damage) {
    EXPECT_EQ(eng::ToJson(read.value), eng::ToJson(game::NewGameData(3, 2)));
  }
  EXPECT_GE(read.value.SkinUnlockProgress.size(), 3u);
  EXPECT_GE(read.value.WeaponUnlockProgress.size(), 2u);

  game::GameData played = read.value;
  played.LevelIndex = std::max(played.LevelIndex, 1);  // as start-up raises a new record's 0
  const std::string saved = eng::ToJson(played);
  const game::StoredRecord<game::GameData> again = game::ReadGameData(saved, 3, 2);
  EXPECT_FALSE(again.damage);
  EXPECT_TRUE(again.repairs.empty()) << again.repairs.front();
  EXPECT_EQ(eng::ToJson(again.value), saved);
}

INSTANTIATE_TEST_SUITE_P(
    GameData, StoredProgress,
    ::testing::Values(StoredText{"None", "", false},
                      StoredText{"Played", R"({"LevelIndex":4,"Levels":[1,2,3],"Coin":30,"SkinIDs":[0]})", false},
                      StoredText{"OlderWithoutLevels", R"({"LevelIndex":6})", false},
                      StoredText{"Repaired", R"({"LevelIndex":-2,"Levels":[3,3,0,100001],"SkinIDs":[-1,0]})", false},
                      StoredText{"WrongTypes", R"({"LevelIndex":"9","Levels":[1,"2"],"Coin":1.5})", false},
                      StoredText{"NotJson", "{\"LevelIndex\":3,", true},
                      StoredText{"NotAnObject", "[1,2]", true},
                      StoredText{"LevelNumberTooLarge", R"({"LevelIndex":100001})", true}),
    testing_support::CaseName());

TEST(GameStats, ADamagedRecordReadsAsZerosAndSaysSo) {
  EXPECT_FALSE(game::ReadGameStats("").damage);
  const auto read = game::ReadGameStats(R"({"GamePlayCount":3,"TotalScore":40})");
  EXPECT_FALSE(read.damage);
  EXPECT_EQ(read.value.TotalScore, 40);
  const auto damaged = game::ReadGameStats("\x01\x02");
  EXPECT_TRUE(damaged.damage);
  EXPECT_EQ(damaged.value.GamePlayCount, 0);
}

}  // namespace
