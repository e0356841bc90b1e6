#pragma once
// The saved progress and statistics records, stored as JSON of their fields in this order.
// A stored text that lacks a field reads it as 0 or an empty list; NewGameData() gives the values
// of a brand-new player.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/storage/json_record.h"

namespace game {

struct GameData {
  int ChestKey = 0;
  int Coin = 0;
  int BestScore = 0;
  int LevelCycleCount = 0;
  int LevelIndex = 0;                  // the main level the player is up to, from 1
  std::vector<int> Levels;             // main levels completed (won or skipped), any order
  int SkinID = 0;
  int WeaponID = 0;
  int LastUnlockItemByLevel = 0;
  std::vector<int> SkinIDs;
  std::vector<int> SkinUnlockProgress;
  std::vector<int> WeaponIDs;
  std::vector<int> WeaponUnlockProgress;
  std::vector<int> DecoItemInUseIDs;
  std::vector<std::string> DecoItemIDs;
  std::vector<int> ListLevelSpecialPlayed;  // 0-based indexes of special levels played
};
ENG_JSON_RECORD(GameData, ChestKey, Coin, BestScore, LevelCycleCount, LevelIndex, Levels, SkinID, WeaponID,
                LastUnlockItemByLevel, SkinIDs, SkinUnlockProgress, WeaponIDs, WeaponUnlockProgress,
                DecoItemInUseIDs, DecoItemIDs, ListLevelSpecialPlayed)

struct GameStats {
  int GamePlayCount = 0;
  int TotalScore = 0;
};
ENG_JSON_RECORD(GameStats, GamePlayCount, TotalScore)

// The highest level number a record can hold. Levels past the last template are legal (they wrap
// round to the first ones), so the bound is generous: no player gets there, and a record that
// says otherwise is damaged (building its level list alone would take gigabytes).
inline constexpr int kMaxLevelNumber = 100'000;

// A new player's record: level list [1], skin 0 owned, one progress entry per catalogue item.
GameData NewGameData(int skinCount, int headsetCount);

// Brings a stored record within the values the game can use: LevelIndex below 1 becomes 1,
// list entries that no level or item can have (level numbers outside 1..kMaxLevelNumber, negative
// or absurd item and special-level indexes) are dropped, and a level listed twice is kept once.
// Returns one line per change, for the log. A LevelIndex above kMaxLevelNumber is not repaired
// here: the record is damaged as a whole.
std::vector<std::string> RepairGameData(GameData& data);

// A stored record as start-up reads it.
template <class Record>
struct StoredRecord {
  Record value;
  std::optional<std::string> damage;  // what to call the text kept aside; nothing when it was read
  std::vector<std::string> repairs;   // one log line per value brought within range
};

// The progress record stored as TEXT (empty for none), as the game plays it: an empty text is a
// new player; a text that is not a record, or whose LevelIndex is above kMaxLevelNumber, is
// damaged and gives a new player too; otherwise the record is repaired (RepairGameData), an older
// record's missing level list is rebuilt from LevelIndex, and the unlock progress lists are
// lengthened to the catalogue's SKIN_COUNT and HEADSET_COUNT.
StoredRecord<GameData> ReadGameData(std::string_view text, int skinCount, int headsetCount);
// The statistics record stored as TEXT: zeros for an empty or damaged text.
StoredRecord<GameStats> ReadGameStats(std::string_view text);

}  // namespace game
