#pragma once
// The SQLite file behind the preference store: opening and checking it, moving a damaged one
// aside, reading every value and writing a batch of changes in one durable transaction.
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>

struct sqlite3;
struct sqlite3_stmt;

namespace eng {

using PrefValue = std::variant<int, std::string>;
using PrefValues = std::map<std::string, PrefValue, std::less<>>;
// A key mapped to its new value, or to nothing when the key is deleted.
using PrefChanges = std::map<std::string, std::optional<PrefValue>, std::less<>>;

class PrefDatabase {
 public:
  enum class Problem {
    None,
    Damaged,  // unreadable, not a database, failing its integrity check or of another schema
    Busy,     // locked by another process for longer than we wait
  };
  struct OpenResult {
    std::unique_ptr<PrefDatabase> db;  // set when problem is None
    Problem problem = Problem::None;
    std::string reason;
  };

  // Opens FILE for reading and writing, creating an empty store when it does not exist.
  static OpenResult Open(const std::filesystem::path& file);
  // Renames FILE and its -wal and -shm companions to FILE.damaged-<UTC timestamp>. Returns the new
  // name of FILE, or nothing (with ERROR set) when it could not be moved.
  static std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& file, std::string& error);

  ~PrefDatabase();
  PrefDatabase(const PrefDatabase&) = delete;
  PrefDatabase& operator=(const PrefDatabase&) = delete;

  // Every integer and text value. Rows holding other SQLite types, or integers outside int, are
  // left out: this store never writes them.
  PrefValues ReadAll();
  // Applies CHANGES, after deleting every row first when CLEAR_FIRST, in one transaction. On
  // failure nothing is written and ERROR says why.
  bool Write(bool clearFirst, const PrefChanges& changes, std::string& error);

 private:
  explicit PrefDatabase(sqlite3* db) : db_(db) {}
  // The problem with an existing FILE, if it has one (checked without writing to it).
  static std::optional<OpenResult> Inspect(const std::filesystem::path& file);
  static OpenResult Failure(int sqliteCode, std::string reason);
  std::string LastError() const;

  sqlite3* db_;
  sqlite3_stmt* upsert_ = nullptr;
  sqlite3_stmt* remove_ = nullptr;
  sqlite3_stmt* clear_ = nullptr;
};

}  // namespace eng
