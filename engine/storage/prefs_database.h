#pragma once
// The SQLite file behind the preference store: creating, opening and checking it, replaying what
// an interrupted write left, moving a damaged one aside, reading every value and writing a batch
// of changes in one durable transaction.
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
    Damaged,     // not a database, failing its integrity check, of another schema, or a folder
    Busy,        // locked by another process for longer than we wait
    Unwritable,  // not damaged, but it cannot be opened for writing (permissions, a read-only mount)
  };
  struct OpenResult {
    std::unique_ptr<PrefDatabase> db;  // set when problem is None
    Problem problem = Problem::None;
    std::string reason;
  };

  // Opens FILE for reading and writing, creating an empty store when it does not exist. A journal
  // that an interrupted write left beside the file is replayed first.
  static OpenResult Open(const std::filesystem::path& file);
  // Every value of FILE, read without writing anything (for a store that cannot be written), or
  // nothing with ERROR set when it cannot be read either.
  static std::optional<PrefValues> ReadOnly(const std::filesystem::path& file, std::string& error);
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
  static std::optional<OpenResult> Check(sqlite3* db);
  // Opens FILE read-only and checks it, reading its VALUES too when asked and it is sound. CODE
  // gets SQLite's extended result code of a failure.
  static std::optional<OpenResult> CheckReading(const std::filesystem::path& file, bool immutable,
                                                PrefValues* values, int& code);
  // Lets SQLite roll back or recover the journal beside FILE, which a read-only check cannot.
  static std::optional<OpenResult> Replay(const std::filesystem::path& file);
  // Makes an empty store at FILE: built beside it in its final journal mode and renamed into
  // place, so a kill at any moment leaves no store or a whole one, never a half-made journal.
  static std::optional<OpenResult> Create(const std::filesystem::path& file);
  static OpenResult Failure(int sqliteCode, std::string reason);
  std::string LastError() const;

  sqlite3* db_;
  sqlite3_stmt* upsert_ = nullptr;
  sqlite3_stmt* remove_ = nullptr;
  sqlite3_stmt* clear_ = nullptr;
};

}  // namespace eng
