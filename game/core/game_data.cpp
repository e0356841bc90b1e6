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
  DropOutOfRange(data.Levels, "Levels", 1, kMaxLevelNumber, lines);
  DropOutOfRange(data.SkinIDs, "SkinIDs", 0, kMaxLevelNumber, lines);
  DropOutOfRange(data.WeaponIDs, "WeaponIDs", 0, kMaxLevelNumber, lines);
  DropOutOfRange(data.ListLevelSpecialPlayed, "ListLevelSpecialPlayed", 0, kMaxLevelNumber, lines);

  // Older builds appended level 1 again on every win of it.
  std::set<int> seen;
  const size_t before = data.Levels.size();
  std::erase_if(data.Levels, [&](int level) { return !seen.insert(level).second; });
  if (data.Levels.size() != before)
    lines.push_back(fmt::format("Saved Levels listed {} levels more than once; each is kept once", before - data.Levels.size()));
  return lines;
}

}  // namespace game
