#pragma once
// The key-value preference store: integer and text values by key, kept in DATA/prefs.sqlite.
// Writes go to memory first and reach the file on Save() (or when the store is destroyed), all
// together in one durable transaction, so a crash at any moment leaves the values of one Save or
// of the next, never a damaged store. A damaged file is moved aside and the game starts with an
// empty store. A store that cannot be written (a read-only file, folder or mount, or one another
// process keeps locked) is no damage: its values are read where they can be, the file is left as
// it is, and nothing is saved this session (CannotSave tells the game so).
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "engine/storage/prefs_database.h"

namespace eng {

class PrefStore {
 public:
  static constexpr std::string_view kFileName = "prefs.sqlite";

  // Opens (or creates) DATA_DIR/prefs.sqlite. Never fails: problems are logged and handled as above.
  static std::unique_ptr<PrefStore> Open(const std::filesystem::path& dataDir);
  // A store that is never written to disk.
  static std::unique_ptr<PrefStore> InMemory();

  // Saves whatever is still pending.
  ~PrefStore();
  PrefStore(const PrefStore&) = delete;
  PrefStore& operator=(const PrefStore&) = delete;

  // A key holding a value of the other type reads as the default.
  int GetInt(std::string_view key, int defaultValue = 0) const;
  std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;
  void SetInt(std::string_view key, int value);
  void SetString(std::string_view key, std::string_view value);
  bool HasKey(std::string_view key) const;
  // Every value, as the game sees them now (saved or not).
  const PrefValues& Values() const { return values_; }
  void DeleteKey(std::string_view key);
  void DeleteAll();

  // Writes every change since the last Save in one transaction. False when the write failed
  // (logged; the changes stay pending and the next Save tries again), and always for a store
  // that cannot save.
  bool Save();

  // True when values are kept only for this session.
  bool IsInMemory() const { return !db_; }
  // True when the store was meant for a file but cannot write it: the player's progress of this
  // session will not be kept.
  bool CannotSave() const { return unsaved_; }

 private:
  explicit PrefStore(std::unique_ptr<PrefDatabase> db);
  static std::unique_ptr<PrefStore> Unsaved(PrefValues values);
  void Set(std::string_view key, PrefValue value);
  template <class T>
  const T* Find(std::string_view key) const;

  std::unique_ptr<PrefDatabase> db_;
  PrefValues values_;                             // the whole store as the game sees it
  std::set<std::string, std::less<>> changed_;    // keys set or deleted since the last Save
  bool clearPending_ = false;                     // DeleteAll since the last Save
  bool unsaved_ = false;                          // meant for a file it cannot write
};

}  // namespace eng
