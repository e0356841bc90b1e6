// The whole game started over a data folder whose store or records are damaged, or cannot be
// written: it always starts, keeps aside what it cannot use, says so in the log, and loses
// nothing it could have kept.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <random>
#include <regex>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/storage/prefs.h"
#include "game/core/calendar.h"
#include "game/core/data_controller.h"
#include "game/core/global_controller.h"
#include "tests/engine/storage/file_access.h"
#include "tests/engine/storage/sqlite_file.h"
#include "tests/game/support/stage_session.h"

namespace {

namespace fs = std::filesystem;
using game::DataController;
using game::GlobalController;

constexpr const char* kRecordKey = "com.zarn.game.gamedata";
constexpr const char* kStatsKey = "com.zarn.game.gamestats";

std::string ReadBytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}
void WriteBytes(const fs::path& file, const std::string& bytes) { std::ofstream(file, std::ios::binary) << bytes; }

// The stores moved aside in DIR (files or folders, without their -wal and -shm companions).
std::vector<fs::path> MovedStores(const fs::path& dir) {
  std::vector<fs::path> found;
  for (const auto& entry : fs::directory_iterator(dir))
    if (std::regex_match(entry.path().filename().string(), std::regex(R"(prefs\.sqlite\.damaged-\d{8}T\d{6}Z(-\d+)?)")))
      found.push_back(entry.path());
  return found;
}

// What a case leaves for the next launch to find, and what that launch must show.
struct DamageCase {
  const char* name;
  // Damages the data folder DIR (its store closed), after a launch that saved the player's
  // progress (40 coins, level 3, sound off, 6 plays).
  std::function<void(const fs::path& dir)> damage;
  enum class Kept { StoreMovedAside, RecordKeptAside, FileUntouched, Nothing } kept;
  const char* logLine;      // a fragment of the line that says what happened
  bool progressKept;        // this launch still has the saved progress (the coins)
  int levelIndex;           // the level the player is at in this launch
  bool settingsKept;        // and the other keys (sound setting, statistics)
  bool canSave;             // and can save a win
  // Undoes what cannot be undone by the game (permissions, another program's lock).
  std::function<void()> release = [] {};
  friend std::ostream& operator<<(std::ostream& out, const DamageCase& c) { return out << c.name; }
};

sqlite3* lockHolder = nullptr;
std::unique_ptr<storage_test::ReadOnlyAccess> readOnly;

void SetRecord(const fs::path& dir, const std::string& record) {
  storage_test::ExecSql(dir / "prefs.sqlite", "UPDATE prefs SET value = '" + record + "' WHERE key = '" + kRecordKey + "'");
}

class DamagedInput : public ::testing::TestWithParam<DamageCase> {
 protected:
  void SetUp() override {
    game::calendar::SetTodayForTesting([] { return std::chrono::sys_days{std::chrono::year{2026} / 12 / 23}; });
    GlobalController::SetRegionOverride("US");
    // The launch before: the player got somewhere, and a filler makes the store several pages long.
    session.Launch();
    DataController& data = *DataController::Instance();
    data.Data.Coin = 40;
    data.Data.LevelIndex = 3;
    data.Data.Levels = {1, 2};
    data.SaveData();
    data.Stats.GamePlayCount = 6;
    data.SaveStats();
    session->GetPrefs()->SetInt("IsSoundOn", 0);
    session->GetPrefs()->SetString("filler", std::string(20000, 'f'));
    session->GetPrefs()->Save();
    session.Quit();
  }
  void TearDown() override {
    session.Quit();
    readOnly.reset();
    if (lockHolder) sqlite3_close(lockHolder);
    lockHolder = nullptr;
    game::calendar::SetTodayForTesting(nullptr);
    GlobalController::SetRegionOverride("");
  }
  fs::path Store() const { return session.DataDir() / "prefs.sqlite"; }

  testing_support::StageSession session;
};

TEST_P(DamagedInput, TheGameStartsKeepsAsideWhatItCannotUseAndLosesNothingSavable) {
  const DamageCase& c = GetParam();
  const fs::path dir = session.DataDir();
  c.damage(dir);
  const bool storeIsFile = fs::is_regular_file(Store());
  const std::string damagedBytes = storeIsFile ? ReadBytes(Store()) : "";
  const std::string damagedRecord =
      storeIsFile ? storage_test::QuerySql(Store(), std::string("SELECT value FROM prefs WHERE key = '") + kRecordKey + "'") : "";

  eng::log::Capture log;
  {
    session.Start();
    // The start-up scene is built and awake after the first frame; from the second on, the stage it
    // loads in the background replaces it at the end of whichever frame finds the worker done, so
    // the notice is looked at the first frame it is there, never after a count of frames.
    const eng::GameObject* notice = nullptr;
    session.RunUntil([&] { return (notice = session->ActiveScene().Find("SplashCanvas/UnsavedNotice")) != nullptr; });
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->ActiveSelf(), !c.canSave) << "the player is told when progress will not be saved";
    session.WaitForVisit();
  }
  EXPECT_TRUE(log.Contains(c.logLine)) << "no log line with: " << c.logLine;

  DataController& data = *DataController::Instance();
  EXPECT_EQ(data.Data.Coin, c.progressKept ? 40 : 0);
  EXPECT_EQ(data.Data.LevelIndex, c.levelIndex);
  EXPECT_EQ(GlobalController::IsSoundOn, !c.settingsKept);
  EXPECT_EQ(data.Stats.GamePlayCount, c.settingsKept ? 6 : 0);

  switch (c.kept) {
    case DamageCase::Kept::StoreMovedAside: {
      const std::vector<fs::path> moved = MovedStores(dir);
      ASSERT_EQ(moved.size(), 1u);
      if (storeIsFile) {
        EXPECT_TRUE(ReadBytes(moved[0]) == damagedBytes) << "the store was not kept as it was";
      }
      break;
    }
    case DamageCase::Kept::RecordKeptAside:
      EXPECT_TRUE(MovedStores(dir).empty());
      EXPECT_EQ(session->GetPrefs()->GetString(std::string(kRecordKey) + ".unreadable"), damagedRecord);
      break;
    case DamageCase::Kept::FileUntouched:
      EXPECT_TRUE(MovedStores(dir).empty());
      break;
    case DamageCase::Kept::Nothing:
      EXPECT_TRUE(MovedStores(dir).empty());
      EXPECT_FALSE(session->GetPrefs()->HasKey(std::string(kRecordKey) + ".unreadable"));
      break;
  }

  // A win of this session, then the next launch.
  data.Data.Coin += 5;
  data.SaveData();
  session.Quit();
  if (c.kept == DamageCase::Kept::FileUntouched) {
    EXPECT_TRUE(ReadBytes(Store()) == damagedBytes) << "a store that cannot be written was changed";
  }
  c.release();
  session.Launch();
  const int expected = c.canSave ? (c.progressKept ? 45 : 5) : 40;
  EXPECT_EQ(DataController::Instance()->Data.Coin, expected) << "what could be saved was saved, nothing else lost";
}

INSTANTIATE_TEST_SUITE_P(
    Game, DamagedInput,
    ::testing::Values(
        DamageCase{"TruncatedStore", [](const fs::path& d) { fs::resize_file(d / "prefs.sqlite", 4096 + 1000); },
                   DamageCase::Kept::StoreMovedAside, "is damaged", false, 1, false, true},
        DamageCase{"ZeroBytes", [](const fs::path& d) { fs::resize_file(d / "prefs.sqlite", 0); },
                   DamageCase::Kept::Nothing, "is empty", false, 1, false, true},
        DamageCase{"RandomBytes",
                   [](const fs::path& d) {
                     std::mt19937 random(15);
                     std::string bytes(9000, '\0');
                     for (char& b : bytes) b = static_cast<char>(random());
                     WriteBytes(d / "prefs.sqlite", bytes);
                   },
                   DamageCase::Kept::StoreMovedAside, "is damaged", false, 1, false, true},
        DamageCase{"AnotherSchema",
                   [](const fs::path& d) {
                     fs::remove(d / "prefs.sqlite");
                     storage_test::ExecSql(d / "prefs.sqlite", "CREATE TABLE scores (player TEXT, points INTEGER)");
                   },
                   DamageCase::Kept::StoreMovedAside, "no prefs table", false, 1, false, true},
        DamageCase{"FolderInPlaceOfTheStore",
                   [](const fs::path& d) {
                     fs::remove(d / "prefs.sqlite");
                     fs::create_directories(d / "prefs.sqlite" / "inside");
                   },
                   DamageCase::Kept::StoreMovedAside, "it is a folder", false, 1, false, true},
        DamageCase{"ReadOnlyStore",
                   [](const fs::path& d) { readOnly = std::make_unique<storage_test::ReadOnlyAccess>(std::vector{d / "prefs.sqlite"}); },
                   DamageCase::Kept::FileUntouched, "cannot be written", true, 3, true, false, [] { readOnly.reset(); }},
        DamageCase{"ReadOnlyFolder",
                   [](const fs::path& d) { readOnly = std::make_unique<storage_test::ReadOnlyAccess>(std::vector{d}); },
                   DamageCase::Kept::FileUntouched, "cannot be written", true, 3, true, false, [] { readOnly.reset(); }},
        DamageCase{"LockedByAnotherProgram",
                   [](const fs::path& d) {
                     sqlite3_open((d / "prefs.sqlite").string().c_str(), &lockHolder);
                     sqlite3_exec(lockHolder, "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE; DELETE FROM prefs WHERE key = 'filler'",
                                  nullptr, nullptr, nullptr);
                   },
                   DamageCase::Kept::FileUntouched, "locked", false, 1, false, false,
                   [] { sqlite3_close(lockHolder); lockHolder = nullptr; }},
        DamageCase{"HugeLevelNumber", [](const fs::path& d) { SetRecord(d, R"({"Coin":40,"LevelIndex":1000000000})"); },
                   DamageCase::Kept::RecordKeptAside, "LevelIndex 1000000000 is above 100000", false, 1, true, true},
        DamageCase{"NegativeLevelNumber",
                   [](const fs::path& d) { SetRecord(d, R"({"Coin":40,"LevelIndex":-3,"Levels":[1,2,-1]})"); },
                   DamageCase::Kept::Nothing, "LevelIndex -3 is below 1", true, 1, true, true},
        DamageCase{"WrongTypes",
                   [](const fs::path& d) { SetRecord(d, R"({"Coin":40,"LevelIndex":3,"Levels":"1,2","SkinIDs":[0,"x"]})"); },
                   DamageCase::Kept::Nothing, "skipped field 'Levels' of the wrong type", true, 3, true, true},
        DamageCase{"NotJson", [](const fs::path& d) { SetRecord(d, R"({"Coin":40,"LevelIndex":)"); },
                   DamageCase::Kept::RecordKeptAside, "Unreadable saved record", false, 1, true, true}),
    [](const ::testing::TestParamInfo<DamageCase>& param) { return param.param.name; });

}  // namespace
