#include "engine/storage/prefs_database.h"

#include <sqlite3.h>

#include <ctime>
#include <string_view>
#include <utility>
#include <vector>

#include <fmt/chrono.h>
#include <fmt/format.h>

#include "engine/core/log.h"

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

}  // namespace

// Looks at an existing file through a read-only connection, so that a damaged store (and its
// log) is moved aside exactly as it was found.
std::optional<PrefDatabase::OpenResult> PrefDatabase::Inspect(const fs::path& file) {
  sqlite3* raw = nullptr;
  const int openRc = sqlite3_open_v2(file.string().c_str(), &raw, SQLITE_OPEN_READONLY, nullptr);
  PrefDatabase db(raw);
  if (openRc != SQLITE_OK) return Failure(openRc, db.LastError());
  sqlite3_busy_timeout(raw, kBusyWaitMs);

  std::vector<std::string> rows;
  int rc = Query(raw, "PRAGMA integrity_check", rows);
  if (rc != SQLITE_OK) return Failure(rc, db.LastError());
  if (rows.empty() || rows.front() != "ok")
    return Failure(SQLITE_CORRUPT, "integrity check failed: " + (rows.empty() ? std::string("no answer") : rows.front()));

  std::vector<Column> columns;
  rc = ReadColumns(raw, columns);
  if (rc != SQLITE_OK) return Failure(rc, db.LastError());
  if (columns.empty()) {
    rows.clear();
    rc = Query(raw, "SELECT name FROM sqlite_master WHERE type = 'table'", rows);
    if (rc != SQLITE_OK) return Failure(rc, db.LastError());
    if (!rows.empty()) return Failure(SQLITE_CORRUPT, "it holds other tables (" + rows.front() + ") and no prefs table");
  } else if (!IsOurSchema(columns)) {
    return Failure(SQLITE_CORRUPT, "its prefs table is not (key TEXT PRIMARY KEY, value)");
  }
  return std::nullopt;
}

PrefDatabase::OpenResult PrefDatabase::Failure(int rc, std::string reason) {
  return {nullptr, IsBusy(rc) ? Problem::Busy : Problem::Damaged, std::move(reason)};
}

PrefDatabase::OpenResult PrefDatabase::Open(const fs::path& file) {
  std::error_code ec;
  if (fs::exists(file, ec))
    if (std::optional<OpenResult> problem = Inspect(file)) return std::move(*problem);

  sqlite3* raw = nullptr;
  const int openRc = sqlite3_open_v2(file.string().c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  // SQLite hands back a handle even when opening fails; this owner closes it either way.
  std::unique_ptr<PrefDatabase> db(new PrefDatabase(raw));
  if (openRc != SQLITE_OK) return Failure(openRc, db->LastError());
  sqlite3_extended_result_codes(raw, 1);
  sqlite3_busy_timeout(raw, kBusyWaitMs);
  if (sqlite3_db_readonly(raw, "main") == 1) return Failure(SQLITE_READONLY, "the file is read-only");

  // WAL with synchronous=FULL: every commit is one append to the log plus one fsync, so frequent
  // small flushes stay cheap, and a crash at any point either replays a whole commit on the next
  // open or drops it whole. (A rollback journal is as safe but needs several fsyncs per commit.)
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
