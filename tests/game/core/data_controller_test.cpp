// Loading and saving the player's progress: first launch, the discard marker, migration of older
// records, catalogue padding, the daily-login counter and unreadable stored texts.
#include <gtest/gtest.h>

#include <chrono>

#include "engine/core/log.h"
#include "engine/storage/prefs.h"
#include "game/core/calendar.h"
#include "game/core/data_controller.h"
#include "game/core/global_controller.h"
#include "game/shop/unlock_catalogue.h"
#include "tests/game/support/game_test.h"
#include "tests/support/test_engine.h"

namespace {

using namespace std::chrono;
using game::DataController;
using game::GlobalController;
namespace calendar = game::calendar;

// The day a test starts on unless it moves the clock; the tests that compare LastLogin with
// "2026-12-23" rely on this value, so change them together.
constexpr calendar::Date kToday = sys_days{year{2026} / 12 / 23};

// Gives the load sprite counts a test can set and records the skin updates it receives. Only the
// padding test creates one, so the other launches here also cover loading with no catalogue from
// this fixture.
class FakeCatalogue : public game::UnlockCatalogue {
  ENG_COMPONENT(FakeCatalogue)
 public:
  int skins = 0, headsets = 0;
  std::vector<std::pair<int, int>> skinUpdates;
  int SkinSpriteCount() const override { return skins; }
  int HeadsetSpriteCount() const override { return headsets; }
  // The load must pass saveData as false: handing progress to the catalogue is not a reason to
  // write the record back, and a true here fails the test that launched.
  void UpdateSkinItemUC(int id, int current, bool saveData) override {
    EXPECT_FALSE(saveData);
    skinUpdates.emplace_back(id, current);
  }
  // Weapon updates are ignored, so the weapon list is checked through the loaded record alone.
  void UpdateWeaponItemUC(int, int, bool) override {}
};

// Launches the game's data service repeatedly over one in-memory store. The store and the clock
// belong to the fixture and outlive a launch, so a later launch reads what an earlier one wrote.
class DataControllerTest : public testing_support::GameTest {
 protected:
  void SetUp() override {
    // The clock reads the member at each call, so a test changes the day simply by assigning today
    // before its next launch.
    calendar::SetTodayForTesting([this] { return today; });
    engine->SetPrefs(eng::PrefStore::InMemory());
  }

  eng::PrefStore& prefs() { return *engine->GetPrefs(); }
  // One launch: the persistent services are created and load.
  DataController& Launch() {
    // The previous DataController goes with its object, so the new one has to load everything from
    // the store. A reference returned by an earlier launch must not be used after this.
    if (services) engine->Destroy(services);
    services = engine->CreateObject("Services");
    return *services->AddComponent<DataController>();
  }

  testing_support::TestEngine engine;
  eng::GameObject* services = nullptr;
  calendar::Date today = kToday;
};

TEST_F(DataControllerTest, FirstLaunchBuildsANewRecordAndDefaults) {
  DataController& dc = Launch();
  EXPECT_EQ(dc.Data.Levels, std::vector<int>{1});
  // A new record keeps 0 here, whereas a stored LevelIndex of 0 is raised to 1 by the repairs
  // tested further down.
  EXPECT_EQ(dc.Data.LevelIndex, 0);
  EXPECT_EQ(dc.Data.SkinIDs, std::vector<int>{0});
  EXPECT_EQ(dc.Data.LastUnlockItemByLevel, -1);
  // The fallback is 1, so reading 0 proves the launch wrote the marker; a missing key would give 1
  // and fail.
  EXPECT_EQ(prefs().GetInt("Data163920210421", 1), 0);
  EXPECT_EQ(prefs().GetString("LastLogin"), "2026-12-23");
  EXPECT_FALSE(prefs().HasKey("LoginDay"));
  EXPECT_EQ(GlobalController::LoginDay, -1);
  EXPECT_TRUE(GlobalController::IsSoundOn);
  EXPECT_TRUE(GlobalController::IsBgmOn);
  EXPECT_TRUE(GlobalController::IsHapticOn);
  EXPECT_FALSE(GlobalController::IsRated);
  EXPECT_FALSE(prefs().HasKey(dc.dataName)) << "nothing is written back at load";
}

TEST_F(DataControllerTest, RecordWithoutTheDiscardMarkerIsDroppedOnce) {
  prefs().SetString("com.zarn.game.gamedata", R"({"Coin":500,"LevelIndex":9,"Levels":[1,2,3]})");
  EXPECT_EQ(Launch().Data.Coin, 0);
  // The same text is stored again, so the marker left by the first launch is the only thing that
  // can change the outcome.
  prefs().SetString("com.zarn.game.gamedata", R"({"Coin":500,"LevelIndex":9,"Levels":[1,2,3]})");
  EXPECT_EQ(Launch().Data.Coin, 500) << "the marker is 0 from the first launch on";
}

TEST_F(DataControllerTest, OlderRecordsGainTheirLevelList) {
  struct Case { int levelIndex; std::vector<int> expected; };
  // The migrated list holds the levels below LevelIndex: 5 gives 1 to 4, while 1 and 0 have
  // nothing below them and give an empty list.
  for (const Case& c : {Case{5, {1, 2, 3, 4}}, Case{1, {}}, Case{0, {}}}) {
    // Without the marker at 0 the first case would be treated as a first launch and its record
    // dropped before any migration could show.
    prefs().SetInt("Data163920210421", 0);
    prefs().SetString("com.zarn.game.gamedata", "{\"LevelIndex\":" + std::to_string(c.levelIndex) + "}");
    EXPECT_EQ(Launch().Data.Levels, c.expected) << "LevelIndex " << c.levelIndex;
  }
}

TEST_F(DataControllerTest, MissingFieldsReadAsZeroNotAsNewRecordValues) {
  prefs().SetInt("Data163920210421", 0);
  prefs().SetString("com.zarn.game.gamedata", R"({"Coin":7})");
  DataController& dc = Launch();
  EXPECT_EQ(dc.Data.Coin, 7);
  // A new player's record has -1 here and {0} in SkinIDs, so 0 and an empty list show that its
  // values were not mixed into a stored record.
  EXPECT_EQ(dc.Data.LastUnlockItemByLevel, 0);
  EXPECT_TRUE(dc.Data.SkinIDs.empty());
}

TEST_F(DataControllerTest, ProgressListsArePaddedToTheCatalogueAndHandedToIt) {
  // The catalogue must exist before the launch, since padding happens during the load, and it sits
  // on its own object so that replacing the services leaves it alone.
  auto* catalogueObject = engine->CreateObject("Catalogue");
  auto* catalogue = catalogueObject->AddComponent<FakeCatalogue>();
  catalogue->skins = 4;
  catalogue->headsets = 2;
  prefs().SetInt("Data163920210421", 0);
  prefs().SetString("com.zarn.game.gamedata", R"({"SkinUnlockProgress":[3,1],"WeaponUnlockProgress":[1,1,1]})");
  DataController& dc = Launch();
  EXPECT_EQ(dc.Data.SkinUnlockProgress, (std::vector<int>{3, 1, 0, 0}));
  EXPECT_EQ(dc.Data.WeaponUnlockProgress, (std::vector<int>{1, 1, 1})) << "a longer list is left alone";
  // Ids 2 and 3 appear with progress 0, so the catalogue is given the list after padding, one
  // update for each skin in id order.
  EXPECT_EQ(catalogue->skinUpdates, (std::vector<std::pair<int, int>>{{0, 3}, {1, 1}, {2, 0}, {3, 0}}));
}

TEST_F(DataControllerTest, DailyLoginCounterAdvancesOncePerCalendarDay) {
  struct Step { int daysLater; int storedLoginDay; int expectedLoginDay; bool dailyShown; };
  // Each case: a first launch, then a launch DAYSLATER with LoginDay preset.
  for (const Step& s : {Step{0, 3, 3, true}, Step{1, -1, 0, false}, Step{3, 6, 0, false}, Step{1, 2, 3, false},
                        Step{-2, 4, 4, true}}) {
    // Clearing the store also removes the marker and LastLogin, so each case begins with a true
    // first launch on kToday.
    prefs().DeleteAll();
    today = kToday;
    Launch();
    // A negative value means the key stays absent, as a first launch leaves it.
    if (s.storedLoginDay >= 0) prefs().SetInt("LoginDay", s.storedLoginDay);
    today = kToday + days{s.daysLater};
    Launch();
    EXPECT_EQ(prefs().GetInt("LoginDay", -1), s.expectedLoginDay) << s.daysLater << " days later";
    EXPECT_EQ(GlobalController::IsDailyShown, s.dailyShown) << s.daysLater << " days later";
    // The stored date only moves forward: for -2 days it remains 2026-12-23 instead of becoming
    // 2026-12-21.
    const std::string expectedLast = calendar::Format(s.daysLater >= 1 ? today : kToday);
    EXPECT_EQ(prefs().GetString("LastLogin"), expectedLast);
  }
}

TEST_F(DataControllerTest, TwoLaunchesOnOneDayAfterAPauseAdvanceOnce) {
  Launch();
  prefs().SetInt("LoginDay", 2);
  today = kToday + days{4};
  // This launch takes LoginDay from 2 to 3 and stores the new date; the one after it finds the
  // same day and must leave 3.
  Launch();
  Launch();
  EXPECT_EQ(prefs().GetInt("LoginDay"), 3);
}

TEST_F(DataControllerTest, UnreadableTextsAreKeptAsideAndTheGameStartsClean) {
  prefs().SetInt("Data163920210421", 0);
  prefs().SetString("com.zarn.game.gamedata", "{not json");
  // Valid JSON is not enough: the statistics must be an object, so an array is kept aside just
  // like broken text.
  prefs().SetString("com.zarn.game.gamestats", "[1,2]");
  prefs().SetString("LastLogin", "yesterday-ish");
  // The capture has to start before the launch, because the lines it looks for are written during
  // the load.
  eng::log::Capture log;
  DataController& dc = Launch();
  EXPECT_EQ(dc.Data.Levels, std::vector<int>{1});
  EXPECT_EQ(prefs().GetString("com.zarn.game.gamedata.unreadable"), "{not json");
  EXPECT_EQ(prefs().GetString("com.zarn.game.gamestats.unreadable"), "[1,2]");
  EXPECT_EQ(prefs().GetString("LastLogin.unreadable"), "yesterday-ish");
  EXPECT_EQ(prefs().GetString("LastLogin"), "2026-12-23");
  EXPECT_TRUE(log.Contains("com.zarn.game.gamedata"));
}

TEST_F(DataControllerTest, ALevelNumberNoPlayerReachesIsDamageAndTheGameStartsClean) {
  // 10^9 with no level list once made the migration build a list that long at every launch.
  for (const char* levelIndex : {"100001", "1000000000", "2147483647"}) {
    SCOPED_TRACE(levelIndex);
    prefs().SetInt("Data163920210421", 0);
    const std::string text = std::string(R"({"Coin":40,"LevelIndex":)") + levelIndex + "}";
    prefs().SetString("com.zarn.game.gamedata", text);
    eng::log::Capture log;
    DataController& dc = Launch();
    EXPECT_EQ(dc.Data.Levels, std::vector<int>{1});
    EXPECT_EQ(dc.Data.LevelIndex, 0);
    // The 40 coins are readable but not taken over: a level number too large gives up the whole
    // record, and the original text survives under the .unreadable key.
    EXPECT_EQ(dc.Data.Coin, 0);
    EXPECT_EQ(prefs().GetString("com.zarn.game.gamedata.unreadable"), text);
    EXPECT_TRUE(log.Contains(std::string("LevelIndex ") + levelIndex + " is above 100000")) << levelIndex;
  }
}

TEST_F(DataControllerTest, StoredValuesNoLevelOrItemCanHaveAreRepairedWithALogLine) {
  struct Case {
    const char* name;
    const char* record;
    std::vector<int> levels;
    int levelIndex;
    // Null means the record needs no repair, and then the load must log nothing at all.
    const char* logFragment;
  };
  // Values are dropped before the migration looks at the list: [0] becomes empty, so LevelIndex 3
  // then yields {1, 2}. With -7 the index is first raised to 1, which leaves the migrated list
  // empty.
  const std::vector<Case> cases{
      {"the highest legal level number stays", R"({"LevelIndex":100000,"Levels":[1,2]})", {1, 2}, 100000, nullptr},
      {"LevelIndex 0 is raised to 1", R"({"LevelIndex":0,"Levels":[1]})", {1}, 1, "LevelIndex 0 is below 1"},
      {"a negative LevelIndex is raised to 1", R"({"LevelIndex":-7,"Levels":[]})", {}, 1, "LevelIndex -7 is below 1"},
      {"level numbers out of range are dropped", R"({"LevelIndex":3,"Levels":[1,0,2,-4,100001]})", {1, 2}, 3,
       "dropped: 0, -4, 100001"},
      {"a list left empty is migrated", R"({"LevelIndex":3,"Levels":[0]})", {1, 2}, 3, "Levels held values outside"},
      {"repeated levels are kept once", R"({"LevelIndex":3,"Levels":[1,1,1,2,1]})", {1, 2}, 3, "more than once"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    prefs().SetInt("Data163920210421", 0);
    prefs().SetString("com.zarn.game.gamedata", c.record);
    eng::log::Capture log;
    DataController& dc = Launch();
    EXPECT_EQ(dc.Data.Levels, c.levels);
    EXPECT_EQ(dc.Data.LevelIndex, c.levelIndex);
    if (c.logFragment) EXPECT_TRUE(log.Contains(c.logFragment));
    else EXPECT_TRUE(log.Lines().empty()) << log.Lines().front();
    // A repaired record is still in use, so no copy is set aside; that is reserved for texts given
    // up as a whole.
    EXPECT_FALSE(prefs().HasKey("com.zarn.game.gamedata.unreadable"));
  }
}

TEST_F(DataControllerTest, NegativeItemAndSpecialLevelIdsAreDropped) {
  prefs().SetInt("Data163920210421", 0);
  prefs().SetString("com.zarn.game.gamedata",
                    R"({"LevelIndex":2,"SkinIDs":[0,-1,3],"WeaponIDs":[-5],"ListLevelSpecialPlayed":[1,-2,200000]})");
  eng::log::Capture log;
  DataController& dc = Launch();
  EXPECT_EQ(dc.Data.SkinIDs, (std::vector<int>{0, 3}));
  EXPECT_TRUE(dc.Data.WeaponIDs.empty());
  EXPECT_EQ(dc.Data.ListLevelSpecialPlayed, std::vector<int>{1});
  EXPECT_TRUE(log.Contains("Saved SkinIDs held values outside 0..100000, dropped: -1"));
  EXPECT_TRUE(log.Contains("Saved WeaponIDs"));
  EXPECT_TRUE(log.Contains("Saved ListLevelSpecialPlayed"));
}

TEST_F(DataControllerTest, SaveDataWritesFieldsInOrderAndFlushes) {
  DataController& dc = Launch();
  dc.Data.Coin = 120;
  dc.SaveData();
  const std::string text = prefs().GetString("com.zarn.game.gamedata");
  // Searching backwards from position 0 can only match at the start, so this checks the prefix and
  // with it the order of the first fields.
  EXPECT_EQ(text.rfind("{\"ChestKey\":0,\"Coin\":120,\"BestScore\":0,", 0), 0u) << text;
  EXPECT_NE(text.find("\"ListLevelSpecialPlayed\":[]}"), std::string::npos) << text;
  prefs().SetInt("Data163920210421", 0);
  EXPECT_EQ(Launch().Data.Coin, 120);
}

TEST_F(DataControllerTest, SettingsFlagsComeFromTheirKeys) {
  // The flags default to on, so storing 0 is what shows the keys are read; IsBgmOn has no key here
  // and must stay true.
  prefs().SetInt("IsSoundOn", 0);
  prefs().SetInt("IsHapticOn", 0);
  prefs().SetInt("RateUs", 1);
  prefs().SetInt("CancelRateUs", 3);
  DataController& dc = Launch();
  EXPECT_FALSE(GlobalController::IsSoundOn);
  EXPECT_FALSE(GlobalController::IsHapticOn);
  EXPECT_TRUE(GlobalController::IsBgmOn);
  EXPECT_TRUE(GlobalController::IsRated);
  EXPECT_EQ(dc.RateCancel, 3);
}

}  // namespace
