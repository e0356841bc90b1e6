/*
 * Serves preference reads from an in-memory map and sends changes to the database in batches.
 * Opening settles on a database-backed store or one with no database, and every later call works
 * on the map either way. Setters and deletes update the map at once and note only the key; Save
 * then looks up each noted key's current value, so several changes to one key become one write.
 */
#include "engine/storage/prefs.h"

#include <system_error>
#include <utility>

#include "engine/core/log.h"
#include "engine/storage/private_files.h"

namespace eng {
namespace fs = std::filesystem;

std::unique_ptr<PrefStore> PrefStore::Open(const fs::path& dataDir) {
  std::string error;
  if (!CreatePrivateFolder(dataDir, error)) {
    log::Error("Preferences: the folder {} cannot be created ({}); preferences are kept in memory and nothing is "
               "saved this session", dataDir.string(), error);
    return Unsaved({});
  }
  const fs::path file = dataDir / kFileName;
  PrefDatabase::OpenResult opened = PrefDatabase::Open(file);
  if (opened.problem == PrefDatabase::Problem::Damaged) {
    const std::optional<fs::path> movedTo = PrefDatabase::MoveAside(file, error);
    if (!movedTo) {
      log::Error("Preferences: the store {} is damaged ({}) and could not be moved aside ({}); preferences are kept "
                 "in memory and nothing is saved this session", file.string(), opened.reason, error);
      return Unsaved({});
    }
    log::Error("Preferences: the store {} is damaged ({}); moved it to {} and started an empty store",
               file.string(), opened.reason, movedTo->string());
    // This second result passes through the same checks below, so a new store that cannot be
    // written or opened still ends up memory-only.
    opened = PrefDatabase::Open(file);
  }
  if (opened.problem == PrefDatabase::Problem::Unwritable) {
    // Not damage: the player's values are read and the file is left exactly as it is.
    if (std::optional<PrefValues> values = PrefDatabase::ReadOnly(file, error)) {
      log::Error("Preferences: the store {} cannot be written ({}); its values are read, and nothing is saved this "
                 "session", file.string(), opened.reason);
      return Unsaved(std::move(*values));
    }
    log::Error("Preferences: the store {} cannot be written ({}) nor read ({}); it is left as it is, preferences "
               "are kept in memory and nothing is saved this session", file.string(), opened.reason, error);
    return Unsaved({});
  }
  if (!opened.db) {
    log::Error("Preferences: the store {} cannot be opened ({}); it is left as it is, preferences are kept in memory "
               "and nothing is saved this session", file.string(), opened.reason);
    return Unsaved({});
  }
  return std::unique_ptr<PrefStore>(new PrefStore(std::move(opened.db)));
}

// The values go straight into the map rather than through Set, so none of them counts as a change.
std::unique_ptr<PrefStore> PrefStore::Unsaved(PrefValues values) {
  std::unique_ptr<PrefStore> store(new PrefStore(nullptr));
  store->values_ = std::move(values);
  store->unsaved_ = true;
  return store;
}

std::unique_ptr<PrefStore> PrefStore::InMemory() { return std::unique_ptr<PrefStore>(new PrefStore(nullptr)); }

PrefStore::PrefStore(std::unique_ptr<PrefDatabase> db) : db_(std::move(db)) {
  // Tests the member because the parameter has already been moved from.
  if (db_) values_ = db_->ReadAll();
}

// A failure here is logged, but no later Save can retry it.
PrefStore::~PrefStore() { Save(); }

// Null means either an absent key or a value of another type. The pointer leads into the map, so
// callers copy the value before anything changes it.
template <class T>
const T* PrefStore::Find(std::string_view key) const {
  auto it = values_.find(key);
  return it == values_.end() ? nullptr : std::get_if<T>(&it->second);
}

int PrefStore::GetInt(std::string_view key, int defaultValue) const {
  const int* v = Find<int>(key);
  return v ? *v : defaultValue;
}

std::string PrefStore::GetString(std::string_view key, std::string_view defaultValue) const {
  const std::string* v = Find<std::string>(key);
  return v ? *v : std::string(defaultValue);
}

void PrefStore::SetInt(std::string_view key, int value) { Set(key, value); }
void PrefStore::SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }

void PrefStore::Set(std::string_view key, PrefValue value) {
  auto it = values_.find(key);
  if (it == values_.end()) values_.emplace(std::string(key), std::move(value));
  else it->second = std::move(value);
  changed_.emplace(key);
}

// Ignores the type: a key holding text is present here, yet GetInt returns its default.
bool PrefStore::HasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

void PrefStore::DeleteKey(std::string_view key) {
  // Marked even when absent here: the file may hold a row of a type this store does not read.
  if (auto it = values_.find(key); it != values_.end()) values_.erase(it);
  changed_.emplace(key);
}

void PrefStore::DeleteAll() {
  values_.clear();
  // Earlier changes are covered by the clear. After setting a, DeleteAll and setting b, Save
  // passes the clear flag and b alone.
  changed_.clear();
  clearPending_ = true;
}

bool PrefStore::Save() {
  if (!db_) {
    // With no database the noted keys are dropped, so they do not pile up. The result is true for
    // InMemory and false for Unsaved.
    changed_.clear();
    clearPending_ = false;
    return !unsaved_;
  }
  if (changed_.empty() && !clearPending_) return true;
  PrefChanges changes;
  for (const std::string& key : changed_) {
    auto it = values_.find(key);
    // A noted key missing from the map was deleted, which an empty optional records.
    changes.emplace(key, it == values_.end() ? std::nullopt : std::optional<PrefValue>(it->second));
  }
  std::string error;
  if (!db_->Write(clearPending_, changes, error)) {
    log::Error("Preferences: saving failed ({}); the changes stay pending", error);
    return false;
  }
  // Reached only after a successful write; until then the keys stay noted, and a retry picks up
  // their newest values.
  changed_.clear();
  clearPending_ = false;
  return true;
}

}  // namespace eng
