// The saved progress and statistics records, and the login date, on any stored text, as a damaged
// store, an older build or a hand edit would leave them. Whatever the text:
//  - reading never crashes or throws;
//  - a damaged record gives exactly a new player's record (the text is kept aside by the caller);
//  - a record that reads is one the game can play: LevelIndex from 1 to kMaxLevelNumber, every
//    listed level in range and listed once, item lists without negative or absurd indexes, an
//    unlock progress entry for every catalogue item;
//  - saving what was read (once start-up has raised a new record's LevelIndex 0 to 1) and
//    reading it back changes nothing and repairs nothing, so a record never drifts from one
//    launch to the next;
//  - a login date that reads is written back as a text that reads as the same date.
#include <algorithm>
#include <cstdint>
#include <set>
#include <string>
#include <string_view>

#include "engine/core/log.h"
#include "game/core/calendar.h"
#include "game/core/game_data.h"

namespace {

// The catalogue's sizes as the game ships (a record may hold more entries, never fewer).
constexpr int kSkins = 12;
constexpr int kHeadsets = 6;

void Require(bool rule) {
  if (!rule) __builtin_trap();
}

bool InRange(const std::vector<int>& list, int low, int high) {
  for (int v : list)
    if (v < low || v > high) return false;
  return true;
}

void CheckProgress(std::string_view text) {
  const game::StoredRecord<game::GameData> read = game::ReadGameData(text, kSkins, kHeadsets);
  const game::GameData& data = read.value;
  if (read.damage) {
    Require(!text.empty());
    Require(eng::ToJson(data) == eng::ToJson(game::NewGameData(kSkins, kHeadsets)));
    Require(read.repairs.empty());
  }
  Require(data.LevelIndex >= 0 && data.LevelIndex <= game::kMaxLevelNumber);
  Require(text.empty() || read.damage || data.LevelIndex >= 1);
  Require(InRange(data.Levels, 1, game::kMaxLevelNumber));
  Require(std::set<int>(data.Levels.begin(), data.Levels.end()).size() == data.Levels.size());
  Require(InRange(data.SkinIDs, 0, game::kMaxLevelNumber));
  Require(InRange(data.WeaponIDs, 0, game::kMaxLevelNumber));
  Require(InRange(data.ListLevelSpecialPlayed, 0, game::kMaxLevelNumber));
  Require(data.SkinUnlockProgress.size() >= kSkins && data.WeaponUnlockProgress.size() >= kHeadsets);

  // Start-up raises a new record's LevelIndex 0 to 1 before anything is saved.
  game::GameData played = data;
  played.LevelIndex = std::max(played.LevelIndex, 1);
  const std::string saved = eng::ToJson(played);
  const game::StoredRecord<game::GameData> again = game::ReadGameData(saved, kSkins, kHeadsets);
  Require(!again.damage && again.repairs.empty());
  Require(eng::ToJson(again.value) == saved);
}

void CheckStats(std::string_view text) {
  const game::StoredRecord<game::GameStats> read = game::ReadGameStats(text);
  if (read.damage) Require(read.value.GamePlayCount == 0 && read.value.TotalScore == 0);
  const std::string saved = eng::ToJson(read.value);
  const game::StoredRecord<game::GameStats> again = game::ReadGameStats(saved);
  Require(!again.damage && eng::ToJson(again.value) == saved);
}

void CheckLoginDate(std::string_view text) {
  const std::string stored(text);
  if (const auto date = game::calendar::Parse(stored)) Require(game::calendar::Parse(game::calendar::Format(*date)) == date);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool quiet = (eng::log::SetConsole(false), true);
  (void)quiet;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  CheckProgress(text);
  CheckStats(text);
  CheckLoginDate(text);
  return 0;
}
