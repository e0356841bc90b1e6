// The kill test's look at a store after a kill (tools/kill-test): is the store whole, does the
// progress record read, and has progress gone back since the last look?
//
//   kill_test_probe STORE [--previous FILE] [--keep FILE]
//
// STORE is a copy of prefs.sqlite with its journal beside it (the copy may be changed: opening it
// replays the journal, as the game's next launch does). With --previous, FILE holds the record
// of the last look, and the record must not be behind it: LevelIndex not lower, every level of
// its Levels still listed, no fewer coins. --keep writes this record to FILE for the next look.
// Prints one line; exits 0 when every check holds, 1 when one fails, 2 on bad arguments.
#include <sqlite3.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <string>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "game/core/game_data.h"
#include "game/core/pref_keys.h"

namespace {

struct Look {
  std::string problem;             // empty when the store is whole and the record reads
  std::optional<std::string> record;  // the progress record's text, when the store has one
};

Look LookAt(const std::string& store) {
  Look look;
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(store.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
    look.problem = fmt::format("the store cannot be opened: {}", sqlite3_errmsg(db));
    sqlite3_close(db);
    return look;
  }
  std::string integrity;
  sqlite3_stmt* stmt = nullptr;
  if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &stmt, nullptr) == SQLITE_OK) {
    while (sqlite3_step(stmt) == SQLITE_ROW)
      integrity += (integrity.empty() ? "" : "; ") + std::string(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)));
  } else {
    integrity = sqlite3_errmsg(db);
  }
  sqlite3_finalize(stmt);
  if (integrity != "ok") {
    look.problem = "integrity check: " + integrity;
  } else if (sqlite3_prepare_v2(db, "SELECT value FROM prefs WHERE key = ?", -1, &stmt, nullptr) != SQLITE_OK) {
    look.problem = fmt::format("no table of values: {}", sqlite3_errmsg(db));
  } else {
    sqlite3_bind_text(stmt, 1, game::pref_key::kGameData, -1, SQLITE_STATIC);
    if (sqlite3_step(stmt) == SQLITE_ROW)
      look.record = std::string(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)));
    sqlite3_finalize(stmt);
  }
  sqlite3_close(db);
  return look;
}

std::string Describe(const game::GameData& d) {
  return fmt::format("LevelIndex {}, {} levels, {} coins", d.LevelIndex, d.Levels.size(), d.Coin);
}

// What went back from BEFORE to AFTER; empty when nothing did.
std::string WentBack(const game::GameData& before, const game::GameData& after) {
  if (after.LevelIndex < before.LevelIndex) return fmt::format("LevelIndex went back from {} to {}", before.LevelIndex, after.LevelIndex);
  for (int level : before.Levels)
    if (std::find(after.Levels.begin(), after.Levels.end(), level) == after.Levels.end())
      return fmt::format("level {} is no longer in Levels", level);
  if (after.Coin < before.Coin) return fmt::format("coins went back from {} to {}", before.Coin, after.Coin);
  return {};
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"Checks a copy of the preference store after a kill"};
  std::string store, previous, keep;
  app.add_option("store", store, "A copy of prefs.sqlite (with its -wal file)")->required();
  app.add_option("--previous", previous, "The record of the last look");
  app.add_option("--keep", keep, "Where to write this record for the next look");
  CLI11_PARSE(app, argc, argv);

  if (!std::filesystem::exists(store)) {
    // Killed before the first store was renamed into place: nothing was saved yet.
    if (!previous.empty() && std::filesystem::exists(previous)) {
      std::cout << "lost: the store is gone\n";
      return 1;
    }
    std::cout << "no store yet\n";
    return 0;
  }
  const Look look = LookAt(store);
  if (!look.problem.empty()) {
    std::cout << "damaged: " << look.problem << "\n";
    return 1;
  }
  if (!look.record) {
    if (!previous.empty() && std::filesystem::exists(previous)) {
      std::cout << "lost: the progress record is gone\n";
      return 1;
    }
    std::cout << "no record yet\n";
    return 0;
  }
  const game::StoredRecord<game::GameData> now = game::ReadGameData(*look.record, 0, 0);
  if (now.damage) {
    std::cout << "damaged: the progress record does not read (" << *now.damage << ")\n";
    return 1;
  }
  if (!previous.empty() && std::filesystem::exists(previous)) {
    std::ifstream in(previous);
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    const game::GameData before = game::ReadGameData(text, 0, 0).value;
    if (const std::string back = WentBack(before, now.value); !back.empty()) {
      std::cout << "went back: " << back << " (" << Describe(before) << " -> " << Describe(now.value) << ")\n";
      return 1;
    }
  }
  if (!keep.empty()) std::ofstream(keep, std::ios::trunc) << *look.record;
  std::cout << "ok: " << Describe(now.value) << "\n";
  return 0;
}
