#include "engine/storage/prefs_database.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cctype>
#include <ctime>
#include <string_view>
#include <utility>
#include <vector>

#include <fmt/chrono.h>
#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/storage/private_files.h"

namespace eng {
namespace {

namespace fs = std::filesystem;

// Long enough to ride out another connection's checkpoint, short enough not to stall start-up.
constexpr int kBusyWaitMs = 2000;

// Values keep their SQLite type because `value` has no declared type (no type affinity).
constexpr const char* kCreateTable = "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY, value)";

bool IsBusy(int rc) { return (rc & 0xff) == SQLITE_BUSY || (rc & 0xff) == SQLITE_LOCKED; }

std::string Lower(std::string_view s) {
  std::string out(s);
  for (char& c : out)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return out;
}

// Runs SQL and collects the first column of every row it returns.
int Query(sqlite3* db, const char* sql, std::vector<std::string>& rows) {
  sqlite3_stmt* stmt = nullptr;
  int rc = sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr);
  while (rc == SQLITE_OK || rc == SQLITE_ROW) {
    rc = sqlite3_step(stmt);
    if (rc != SQLITE_ROW) break;
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
    rows.emplace_back(text ? text : "");
  }
  sqlite3_finalize(stmt);
  return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

struct Column {
  std::string name, type;
  bool primaryKey = false;
};

int ReadColumns(sqlite3* db, std::vector<Column>& columns) {
  sqlite3_stmt* stmt = nullptr;
  int rc = sqlite3_prepare_v2(db, "PRAGMA table_info(prefs)", -1, &stmt, nullptr);
  while (rc == SQLITE_OK || rc == SQLITE_ROW) {
    rc = sqlite3_step(stmt);
    if (rc != SQLITE_ROW) break;
    auto text = [&](int col) {
      const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(stmt, col));
      return Lower(t ? t : "");
    };
    columns.push_back({text(1), text(2), sqlite3_column_int(stmt, 5) != 0});
  }
  sqlite3_finalize(stmt);
  return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

// A text key and a value column without affinity, so integers and text come back as they went in.
bool IsOurSchema(const std::vector<Column>& c) {
  return c.size() == 2 && c[0].name == "key" && c[0].type == "text" && c[0].primaryKey &&
         c[1].name == "value" && (c[1].type.empty() || c[1].type == "blob") && !c[1].primaryKey;
}

bool Run(sqlite3_stmt* stmt) {
  const int rc = sqlite3_step(stmt);
  sqlite3_reset(stmt);
  sqlite3_clear_bindings(stmt);
  return rc == SQLITE_DONE;
}

void BindText(sqlite3_stmt* stmt, int index, std::string_view text) {
  sqlite3_bind_text(stmt, index, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
}

fs::path WithSuffix(fs::path path, std::string_view suffix) {
  path += std::string(suffix);
  return path;
}

// FILE as the path of a file: URI, with the characters URIs reserve escaped.
std::string UriPath(const fs::path& file) {
  std::string out;
  for (unsigned char c : fs::absolute(file).generic_string()) {
    if (std::isalnum(c) || std::string_view("/-._~").find(static_cast<char>(c)) != std::string_view::npos)
      out += static_cast<char>(c);
    else
      out += fmt::format("%{:02X}", c);
  }
  return out;
}

// A rename is durable once the folder holding it is synced.
void SyncFolder(const fs::path& dir) {
  const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

// A read-only connection cannot finish what an interrupted write left: a hot rollback journal or
// a log that needs recovering. A writing connection does that on its first read.
bool NeedsReplay(int rc) { return rc == SQLITE_READONLY_ROLLBACK || rc == SQLITE_READONLY_RECOVERY; }

// The store could not be opened for writing or its WAL index could not be made: not damage.
bool IsAccessProblem(int rc) {
  const int primary = rc & 0xff;
  return primary == SQLITE_READONLY || primary == SQLITE_CANTOPEN || primary == SQLITE_PERM || primary == SQLITE_AUTH;
}

}  // namespace

std::optional<PrefDatabase::OpenResult> PrefDatabase::Check(sqlite3* raw) {
  std::vector<std::string> rows;
  int rc = Query(raw, "PRAGMA integrity_check", rows);
  if (rc != SQLITE_OK) return Failure(rc, sqlite3_errmsg(raw));
  if (rows.empty() || rows.front() != "ok")
    return Failure(SQLITE_CORRUPT, "integrity check failed: " + (rows.empty() ? std::string("no answer") : rows.front()));

  std::vector<Column> columns;
  rc = ReadColumns(raw, columns);
  if (rc != SQLITE_OK) return Failure(rc, sqlite3_errmsg(raw));
  if (columns.empty()) {
    rows.clear();
    rc = Query(raw, "SELECT name FROM sqlite_master WHERE type = 'table'", rows);
    if (rc != SQLITE_OK) return Failure(rc, sqlite3_errmsg(raw));
    if (!rows.empty()) return Failure(SQLITE_CORRUPT, "it holds other tables (" + rows.front() + ") and no prefs table");
  } else if (!IsOurSchema(columns)) {
    return Failure(SQLITE_CORRUPT, "its prefs table is not (key TEXT PRIMARY KEY, value)");
  }
  return std::nullopt;
}

// In a folder that takes no files SQLite cannot make the WAL index beside the store; opened as
// immutable it reads the file alone, which then holds every value (the last connection to close
// folds the log into the file).
std::optional<PrefDatabase::OpenResult> PrefDatabase::CheckReading(const fs::path& file, bool immutable,
                                                                   PrefValues* values, int& code) {
  sqlite3* raw = nullptr;
  const std::string name = immutable ? "file:" + UriPath(file) + "?immutable=1" : file.string();
  code = sqlite3_open_v2(name.c_str(), &raw, SQLITE_OPEN_READONLY | (immutable ? SQLITE_OPEN_URI : 0), nullptr);
  PrefDatabase db(raw);
  if (code != SQLITE_OK) return Failure(code, db.LastError());
  sqlite3_extended_result_codes(raw, 1);
  sqlite3_busy_timeout(raw, kBusyWaitMs);
  std::optional<OpenResult> problem = Check(raw);
  code = sqlite3_extended_errcode(raw);
  if (!problem && values) *values = db.ReadAll();
  return problem;
}

// Looks at an existing file through a read-only connection, so that a damaged store (and its
// log) is moved aside exactly as it was found.
std::optional<PrefDatabase::OpenResult> PrefDatabase::Inspect(const fs::path& file) {
  std::error_code ec;
  if (fs::is_directory(file, ec)) return OpenResult{nullptr, Problem::Damaged, "it is a folder, not a file"};
  int code = SQLITE_OK;
  std::optional<OpenResult> problem = CheckReading(file, false, nullptr, code);
  if (!problem || !NeedsReplay(code)) return problem;
  if (std::optional<OpenResult> failed = Replay(file)) return failed;
  return CheckReading(file, false, nullptr, code);
}

std::optional<PrefDatabase::OpenResult> PrefDatabase::Replay(const fs::path& file) {
  sqlite3* raw = nullptr;
  const int openRc = sqlite3_open_v2(file.string().c_str(), &raw, SQLITE_OPEN_READWRITE, nullptr);
  PrefDatabase db(raw);
  if (openRc != SQLITE_OK) return Failure(openRc, db.LastError());
  sqlite3_extended_result_codes(raw, 1);
  sqlite3_busy_timeout(raw, kBusyWaitMs);
  if (sqlite3_db_readonly(raw, "main") == 1)
    return Failure(SQLITE_READONLY, "an interrupted write left a journal, and the file cannot be written to replay it");
  std::vector<std::string> rows;
  if (const int rc = Query(raw, "SELECT count(*) FROM sqlite_master", rows); rc != SQLITE_OK)
    return Failure(rc, db.LastError());
  log::Info("Preferences: replayed the journal an interrupted write left beside {}", file.string());
  return std::nullopt;
}

std::optional<PrefDatabase::OpenResult> PrefDatabase::Create(const fs::path& file) {
  const fs::path building = WithSuffix(file, ".new");
  std::error_code ec;
  for (std::string_view suffix : {"", "-journal", "-wal", "-shm"}) fs::remove(WithSuffix(building, suffix), ec);
  if (!MakePrivateFile(building)) return Failure(SQLITE_CANTOPEN, "a file cannot be created in its folder");
  {
    sqlite3* raw = nullptr;
    const int openRc = sqlite3_open_v2(building.string().c_str(), &raw, SQLITE_OPEN_READWRITE, nullptr);
    PrefDatabase db(raw);
    if (openRc != SQLITE_OK) return Failure(openRc, db.LastError());
    std::vector<std::string> mode;
    int rc = Query(raw, "PRAGMA journal_mode=WAL", mode);
    if (rc == SQLITE_OK) rc = sqlite3_exec(raw, "PRAGMA synchronous=FULL", nullptr, nullptr, nullptr);
    if (rc == SQLITE_OK) rc = sqlite3_exec(raw, kCreateTable, nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) return Failure(rc, db.LastError());
  }  // closing folds the log into the file, fsynced
  // Companions with no store are of no use, and a log beside the new store would be replayed into it.
  for (std::string_view suffix : {"-journal", "-wal", "-shm"}) {
    const fs::path orphan = WithSuffix(file, suffix);
    if (fs::exists(orphan, ec) && fs::remove(orphan, ec))
      log::Info("Preferences: removed {}, left without its store", orphan.string());
  }
  fs::rename(building, file, ec);
  if (ec) return Failure(SQLITE_CANTOPEN, "the new store could not be put in place: " + ec.message());
  SyncFolder(file.parent_path());
  return std::nullopt;
}

PrefDatabase::OpenResult PrefDatabase::Failure(int rc, std::string reason) {
  if (IsBusy(rc)) return {nullptr, Problem::Busy, std::move(reason)};
  return {nullptr, IsAccessProblem(rc) ? Problem::Unwritable : Problem::Damaged, std::move(reason)};
}

PrefDatabase::OpenResult PrefDatabase::Open(const fs::path& file) {
  std::error_code ec;
  // An empty file (a crash of an older build before its first write) is a store not made yet,
  // unless its log holds what was written.
  const bool present = fs::exists(file, ec);
  const fs::path wal = WithSuffix(file, "-wal");
  const bool exists = present && (fs::is_directory(file, ec) || fs::file_size(file, ec) > 0 ||
                                  (fs::exists(wal, ec) && fs::file_size(wal, ec) > 0));
  if (present && !exists) log::Info("Preferences: the store {} is empty; a new one is made in its place", file.string());
  if (std::optional<OpenResult> problem = exists ? Inspect(file) : Create(file)) return std::move(*problem);

  sqlite3* raw = nullptr;
  const int openRc = sqlite3_open_v2(file.string().c_str(), &raw, SQLITE_OPEN_READWRITE, nullptr);
  // SQLite hands back a handle even when opening fails; this owner closes it either way.
  std::unique_ptr<PrefDatabase> db(new PrefDatabase(raw));
  if (openRc != SQLITE_OK) return Failure(openRc, db->LastError());
  sqlite3_extended_result_codes(raw, 1);
  sqlite3_busy_timeout(raw, kBusyWaitMs);
  if (sqlite3_db_readonly(raw, "main") == 1) return Failure(SQLITE_READONLY, "the file is read-only");
  // Stores written before their files were private.
  for (std::string_view suffix : {"", "-wal", "-shm"})
    if (fs::exists(WithSuffix(file, suffix), ec)) MakePrivateFile(WithSuffix(file, suffix));

  // WAL with synchronous=FULL: every commit is one append to the log plus one fsync, so frequent
  // small flushes stay cheap, and a crash at any point either replays a whole commit on the next
  // open or drops it whole. (A rollback journal is as safe but needs several fsyncs per commit.)
  // A new store is made in this mode; an older one changes to it here.
  std::vector<std::string> mode;
  int rc = Query(raw, "PRAGMA journal_mode=WAL", mode);
  if (rc == SQLITE_OK) rc = sqlite3_exec(raw, "PRAGMA synchronous=FULL", nullptr, nullptr, nullptr);
  if (rc == SQLITE_OK) rc = sqlite3_exec(raw, kCreateTable, nullptr, nullptr, nullptr);
  if (rc != SQLITE_OK) return Failure(rc, db->LastError());

  for (auto [stmt, sql] : {std::pair{&db->upsert_, "INSERT OR REPLACE INTO prefs (key, value) VALUES (?1, ?2)"},
                           std::pair{&db->remove_, "DELETE FROM prefs WHERE key = ?1"},
                           std::pair{&db->clear_, "DELETE FROM prefs"}}) {
    rc = sqlite3_prepare_v2(raw, sql, -1, stmt, nullptr);
    if (rc != SQLITE_OK) return Failure(rc, db->LastError());
  }
  return {std::move(db), Problem::None, {}};
}

std::optional<PrefValues> PrefDatabase::ReadOnly(const fs::path& file, std::string& error) {
  std::error_code ec;
  if (!fs::is_regular_file(file, ec)) {
    error = "there is no store file";
    return std::nullopt;
  }
  PrefValues values;
  int code = SQLITE_OK;
  std::optional<OpenResult> problem = CheckReading(file, false, &values, code);
  // Without its journal the file may hold half a write: better no values than wrong ones.
  if (problem && !NeedsReplay(code)) problem = CheckReading(file, true, &values, code);
  if (!problem) return values;
  error = problem->reason;
  return std::nullopt;
}

std::optional<fs::path> PrefDatabase::MoveAside(const fs::path& file, std::string& error) {
  const std::string stamp = fmt::format("{:%Y%m%dT%H%M%SZ}", fmt::gmtime(std::time(nullptr)));
  fs::path target = WithSuffix(file, ".damaged-" + stamp);
  std::error_code ec;
  // Two damaged stores within one second keep both.
  for (int n = 2; fs::exists(target, ec); ++n) target = WithSuffix(file, fmt::format(".damaged-{}-{}", stamp, n));
  // The companions go first: a log left beside a fresh store would be replayed into it.
  for (std::string_view suffix : {"-wal", "-shm"}) {
    const fs::path companion = WithSuffix(file, suffix);
    if (!fs::exists(companion, ec)) continue;
    fs::rename(companion, WithSuffix(target, suffix), ec);
    if (ec) {
      error = fmt::format("{}: {}", companion.string(), ec.message());
      return std::nullopt;
    }
  }
  fs::rename(file, target, ec);
  if (ec) {
    error = fmt::format("{}: {}", file.string(), ec.message());
    return std::nullopt;
  }
  return target;
}

PrefDatabase::~PrefDatabase() {
  for (sqlite3_stmt* stmt : {upsert_, remove_, clear_}) sqlite3_finalize(stmt);
  sqlite3_close(db_);
}

std::string PrefDatabase::LastError() const { return db_ ? sqlite3_errmsg(db_) : "out of memory"; }

PrefValues PrefDatabase::ReadAll() {
  PrefValues values;
  sqlite3_stmt* stmt = nullptr;
  int rc = sqlite3_prepare_v2(db_, "SELECT key, value FROM prefs", -1, &stmt, nullptr);
  while (rc == SQLITE_OK || rc == SQLITE_ROW) {
    rc = sqlite3_step(stmt);
    if (rc != SQLITE_ROW) break;
    auto text = [&](int col) {
      const auto* t = reinterpret_cast<const char*>(sqlite3_column_text(stmt, col));
      return std::string(t ? t : "", static_cast<size_t>(sqlite3_column_bytes(stmt, col)));
    };
    std::string key = text(0);
    if (sqlite3_column_type(stmt, 1) == SQLITE_TEXT) {
      values.emplace(std::move(key), text(1));
    } else if (sqlite3_column_type(stmt, 1) == SQLITE_INTEGER) {
      const sqlite3_int64 v = sqlite3_column_int64(stmt, 1);
      if (std::in_range<int>(v)) values.emplace(std::move(key), static_cast<int>(v));
    }
  }
  if (rc != SQLITE_DONE) log::Error("Preferences: reading the store failed: {}", LastError());
  sqlite3_finalize(stmt);
  return values;
}

bool PrefDatabase::Write(bool clearFirst, const PrefChanges& changes, std::string& error) {
  // IMMEDIATE takes the write lock up front, so a busy store fails here rather than half-way.
  bool ok = sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK;
  if (ok && clearFirst) ok = Run(clear_);
  for (auto it = changes.begin(); ok && it != changes.end(); ++it) {
    const auto& [key, value] = *it;
    sqlite3_stmt* stmt = value ? upsert_ : remove_;
    BindText(stmt, 1, key);
    if (value) {
      if (const int* i = std::get_if<int>(&*value)) sqlite3_bind_int(stmt, 2, *i);
      else BindText(stmt, 2, std::get<std::string>(*value));
    }
    ok = Run(stmt);
  }
  if (ok) ok = sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK;
  if (!ok) {
    error = LastError();
    if (!sqlite3_get_autocommit(db_)) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
  }
  return ok;
}

}  // namespace eng
