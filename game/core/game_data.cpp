/*
 * Turns stored text into records the game can play. Reading has three outcomes: no text gives a
 * new player, damaged text gives a new player plus a name for the damage, and a readable record is
 * repaired in place with one log line per kind of change. Whichever way it went, the progress
 * lists are then fitted to the catalogue.
 */
#include "game/core/game_data.h"

#include <algorithm>
#include <set>

#include <fmt/format.h>
#include <fmt/ranges.h>

namespace game {

namespace {

// Removes the entries of LIST outside [LOW, HIGH]; a line naming them when there were any.
void DropOutOfRange(std::vector<int>& list, const char* name, int low, int high, std::vector<std::string>& lines) {
  std::vector<int> dropped;
  std::erase_if(list, [&](int v) {
    const bool out = v < low || v > high;
    if (out) dropped.push_back(v);
    return out;
  });
  if (!dropped.empty())
    lines.push_back(fmt::format("Saved {} held values outside {}..{}, dropped: {}", name, low, high, fmt::join(dropped, ", ")));
}

}  // namespace

// LevelIndex stays 0 here, and GlobalController::Start raises it to 1. Negative counts are taken
// as 0, since casting one to size_t would ask for an enormous list.
GameData NewGameData(int skinCount, int headsetCount) {
  GameData d;
  d.SkinIDs = {0};
  d.Levels = {1};
  d.SkinUnlockProgress.assign(static_cast<size_t>(std::max(skinCount, 0)), 0);
  d.LastUnlockItemByLevel = -1;
  d.WeaponUnlockProgress.assign(static_cast<size_t>(std::max(headsetCount, 0)), 0);
  return d;
}

std::vector<std::string> RepairGameData(GameData& data) {
  std::vector<std::string> lines;
  if (data.LevelIndex < 1) {
    lines.push_back(fmt::format("Saved LevelIndex {} is below 1; the player is at level 1", data.LevelIndex));
    data.LevelIndex = 1;
  }
  // Main levels are numbered from 1, while the item and special-level lists hold indexes from 0,
  // hence the different lower bounds.
  DropOutOfRange(data.Levels, "Levels", 1, kMaxLevelNumber, lines);
  DropOutOfRange(data.SkinIDs, "SkinIDs", 0, kMaxLevelNumber, lines);
  DropOutOfRange(data.WeaponIDs, "WeaponIDs", 0, kMaxLevelNumber, lines);
  DropOutOfRange(data.ListLevelSpecialPlayed, "ListLevelSpecialPlayed", 0, kMaxLevelNumber, lines);

  // Older builds appended level 1 again on every win of it.
  std::set<int> seen;
  const size_t before = data.Levels.size();
  // insert reports false for a level already seen, so the first occurrence stays and the order
  // holds: 1, 1, 3, 1 becomes 1, 3 and two are reported.
  std::erase_if(data.Levels, [&](int level) { return !seen.insert(level).second; });
  if (data.Levels.size() != before)
    lines.push_back(fmt::format("Saved Levels listed {} levels more than once; each is kept once", before - data.Levels.size()));
  return lines;
}

namespace {

// TEXT read over a default RECORD; false when it is there but is no record.
template <class Record>
bool ReadText(std::string_view text, Record& record, StoredRecord<Record>& out) {
  // An empty text returns false with no damage set, which tells a new player from a broken record.
  if (text.empty()) return false;
  if (!eng::FromJsonOverwrite(text, record)) {
    out.damage = "saved record";
    return false;
  }
  return true;
}

}  // namespace

// The order of steps matters: LevelIndex is bounded before the level list is built from it. An old
// record at level 4 without a list gets 1, 2, 3, and so does one whose entries were all dropped by
// the repair.
StoredRecord<GameData> ReadGameData(std::string_view text, int skinCount, int headsetCount) {
  StoredRecord<GameData> out;
  GameData& data = out.value;
  if (!ReadText(text, data, out)) {
    data = NewGameData(skinCount, headsetCount);
  } else if (data.LevelIndex > kMaxLevelNumber) {
    out.damage = fmt::format("saved record (LevelIndex {} is above {})", data.LevelIndex, kMaxLevelNumber);
    data = NewGameData(skinCount, headsetCount);
  } else {
    out.repairs = RepairGameData(data);
  }

  // Older records kept only LevelIndex.
  if (data.Levels.empty())
    for (int level = 1; level < data.LevelIndex; ++level) data.Levels.push_back(level);

  // The lists only grow: two entries against a count of three gain one zero, while five entries
  // are all kept.
  if (static_cast<int>(data.SkinUnlockProgress.size()) < skinCount) data.SkinUnlockProgress.resize(skinCount, 0);
  if (static_cast<int>(data.WeaponUnlockProgress.size()) < headsetCount) data.WeaponUnlockProgress.resize(headsetCount, 0);
  return out;
}

StoredRecord<GameStats> ReadGameStats(std::string_view text) {
  StoredRecord<GameStats> out;
  if (!ReadText(text, out.value, out)) out.value = GameStats{};
  return out;
}

}  // namespace game
