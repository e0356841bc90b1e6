/*
 * Serves preferences from a map in memory, touching the database only to fill that map at opening
 * and to write changes back. Open yields a store with a database or one without, and the other
 * methods tell them apart by whether db_ is null. Setters and deletes change values_ at once and
 * mark the change; Save turns the marks into one batch.
 */
#include "engine/storage/prefs.h"

#include <fstream>
#include <system_error>
#include <utility>

#include "engine/core/log.h"

namespace eng {
namespace {

namespace fs = std::filesystem;

// Creating a file is the only portable test of whether a folder can be written.
bool CanWriteIn(const fs::path& dir, std::string& error) {
  std::error_code ec;
  fs::create_directories(dir, ec);
  if (ec) {
    error = ec.message();
    return false;
  }
  const fs::path probe = dir / "prefs.sqlite.probe";
  bool written = static_cast<bool>(std::ofstream(probe) << "probe");
  fs::remove(probe, ec);
  if (!written) error = "creating a file there failed";
  return written;
}

}  // namespace

std::unique_ptr<PrefStore> PrefStore::Open(const fs::path& dataDir) {
  std::string error;
  if (!CanWriteIn(dataDir, error)) {
    log::Error("Preferences: the folder {} cannot be written ({}); preferences are kept in memory for this session",
               dataDir.string(), error);
    return InMemory();
  }
  const fs::path file = dataDir / kFileName;
  PrefDatabase::OpenResult opened = PrefDatabase::Open(file);
  // Only a damaged file is moved. A busy one may be in use by another process, so it stays in
  // place and ends at the null check below, as does a second Open that fails.
  if (opened.problem == PrefDatabase::Problem::Damaged) {
    const std::optional<fs::path> movedTo = PrefDatabase::MoveAside(file, error);
    if (!movedTo) {
      log::Error("Preferences: the store {} is damaged ({}) and could not be moved aside ({}); preferences are kept "
                 "in memory for this session", file.string(), opened.reason, error);
      return InMemory();
    }
    log::Error("Preferences: the store {} is damaged ({}); moved it to {} and started an empty store",
               file.string(), opened.reason, movedTo->string());
    opened = PrefDatabase::Open(file);
  }
  if (!opened.db) {
    log::Error("Preferences: the store {} cannot be opened ({}); preferences are kept in memory for this session",
               file.string(), opened.reason);
    return InMemory();
  }
  return std::unique_ptr<PrefStore>(new PrefStore(std::move(opened.db)));
}

std::unique_ptr<PrefStore> PrefStore::InMemory() { return std::unique_ptr<PrefStore>(new PrefStore(nullptr)); }

PrefStore::PrefStore(std::unique_ptr<PrefDatabase> db) : db_(std::move(db)) {
  // Loaded values get no mark in changed_, so a Save right after opening writes nothing.
  if (db_) values_ = db_->ReadAll();
}

PrefStore::~PrefStore() { Save(); }

template <class T>
const T* PrefStore::Find(std::string_view key) const {
  auto it = values_.find(key);
  // get_if gives nullptr when the entry holds the other type, so the getters treat a missing key
  // and a mistyped one alike.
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
  // A key is marked once however often it is set: SetInt with 1 and then 2 leaves one mark, and
  // Save writes only the 2.
  changed_.emplace(key);
}

bool PrefStore::HasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

void PrefStore::DeleteKey(std::string_view key) {
  // Marked even when absent here: the file may hold a row of a type this store does not read.
  if (auto it = values_.find(key); it != values_.end()) values_.erase(it);
  changed_.emplace(key);
}

void PrefStore::DeleteAll() {
  values_.clear();
  // The pending clear covers all earlier marks. Keys set afterwards are marked anew and survive,
  // because Write deletes the old rows before it applies the changes.
  changed_.clear();
  clearPending_ = true;
}

bool PrefStore::Save() {
  if (!db_) {
    changed_.clear();
    clearPending_ = false;
    return true;
  }
  if (changed_.empty() && !clearPending_) return true;
  PrefChanges changes;
  for (const std::string& key : changed_) {
    auto it = values_.find(key);
    // A marked key that is absent from values_ was deleted; nullopt tells Write to remove its row.
    changes.emplace(key, it == values_.end() ? std::nullopt : std::optional<PrefValue>(it->second));
  }
  std::string error;
  if (!db_->Write(clearPending_, changes, error)) {
    log::Error("Preferences: saving failed ({}); the changes stay pending", error);
    return false;
  }
  // Dropped only after a successful Write, since a retry needs the marks to know what to send.
  changed_.clear();
  clearPending_ = false;
  return true;
}

}  // namespace eng
