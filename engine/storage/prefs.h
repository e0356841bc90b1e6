#pragma once
// The key-value preference store: integer and text values by key, kept in DATA/prefs.sqlite.
// Writes go to memory first and reach the file on Save() (or when the store is destroyed), all
// together in one durable transaction, so a crash at any moment leaves the values of one Save or
// of the next, never a damaged store. A damaged file is moved aside and the game starts with an
// empty store; when the folder cannot be written the store lives in memory for this session.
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
  void DeleteKey(std::string_view key);
  void DeleteAll();

  // Writes every change since the last Save in one transaction. False when the write failed
  // (logged); the changes stay pending and the next Save tries again.
  bool Save();

  // True when values are kept only for this session.
  bool IsInMemory() const { return !db_; }

 private:
  explicit PrefStore(std::unique_ptr<PrefDatabase> db);
  void Set(std::string_view key, PrefValue value);
  template <class T>
  const T* Find(std::string_view key) const;

  std::unique_ptr<PrefDatabase> db_;
  PrefValues values_;                             // the whole store as the game sees it
  std::set<std::string, std::less<>> changed_;    // keys set or deleted since the last Save
  bool clearPending_ = false;                     // DeleteAll since the last Save
};

}  // namespace eng
