// Opening a preference store that is damaged or cannot be written: the game always gets a
// working store, a damaged file is kept aside for inspection, and each problem says so in the log.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <functional>
#include <iterator>
#include <regex>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/storage/prefs.h"
#include "tests/engine/storage/file_access.h"
#include "tests/engine/storage/sqlite_file.h"
#include "tests/engine/storage/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using eng::PrefStore;
using storage_test::ExecSql;
using storage_test::QuerySql;
using storage_test::TempDir;

// The temporary stream is flushed and closed at the end of the statement, so the file is complete
// before the caller opens a store on it. An existing file is cut to nothing first.
void WriteBytes(const fs::path& file, const std::string& bytes) { std::ofstream(file, std::ios::binary) << bytes; }

fs::path WithName(const fs::path& file, const char* name) { return file.parent_path() / name; }

// A file that cannot be opened reads as an empty string, the same as an empty file.
std::string ReadBytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Files in DIR whose whole names match PATTERN.
std::vector<fs::path> FilesMatching(const fs::path& dir, const std::string& pattern) {
  // The directory iterator promises no order, so callers use the count, or the single element once
  // they know there is only one.
  std::vector<fs::path> found;
  for (const auto& entry : fs::directory_iterator(dir))
    if (std::regex_match(entry.path().filename().string(), std::regex(pattern))) found.push_back(entry.path());
  return found;
}

// The damaged stores moved aside in DIR (without their -wal and -shm companions).
std::vector<fs::path> MovedStores(const fs::path& dir) {
  // The stamp is eight digits, T, six digits and Z, with an optional dash and number that keeps
  // equal stamps apart. The whole name must match, so a name ending in -wal or -shm is left out.
  return FilesMatching(dir, R"(prefs\.sqlite\.damaged-\d{8}T\d{6}Z(-\d+)?)");
}

// Filters by text alone, whatever the level a line was logged at, and keeps the order in which
// Lines() gives them.
std::vector<std::string> ErrorLinesMentioning(const eng::log::Capture& log, const std::string& fragment) {
  std::vector<std::string> lines;
  for (const std::string& line : log.Lines())
    if (line.find(fragment) != std::string::npos) lines.push_back(line);
  return lines;
}

// A valid store with many rows over several pages, then one page in the middle overwritten.
void WriteStoreWithDamagedPage(const fs::path& file) {
  {
    // Nothing calls Save here: the end of this scope closes the store, and the rows must be in the
    // main file before its bytes are overwritten below.
    auto store = PrefStore::Open(file.parent_path());
    for (int i = 0; i < 400; ++i) store->SetString("key" + std::to_string(i), std::string(200, 'v'));
  }
  // Opening for both input and output keeps the contents; output alone would cut the file to
  // nothing.
  std::fstream f(file, std::ios::in | std::ios::out | std::ios::binary);
  // 400 values of 200 bytes make about 80000 bytes, some twenty pages of 4096. Byte 12288 is
  // therefore well inside the file, past the header on the first page, and the file still looks
  // like a SQLite database from its start.
  f.seekp(4096 * 3);
  const std::string junk(600, '\xA5');
  f.write(junk.data(), static_cast<std::streamsize>(junk.size()));
}

// One way to spoil a store. MAKE gets the path where the store will be looked for, in a folder
// that is still empty, and must create the file itself.
struct DamageCase {
  const char* name;
  std::function<void(const fs::path& file)> make;
  // Lets the test framework print a case by name instead of dumping the bytes of the struct.
  friend std::ostream& operator<<(std::ostream& out, const DamageCase& c) { return out << c.name; }
};

class DamagedStore : public ::testing::TestWithParam<DamageCase> {};

TEST_P(DamagedStore, IsMovedAsideWithOneLogLineAndAnEmptyStoreStarts) {
  TempDir dir;
  const fs::path file = dir / "prefs.sqlite";
  GetParam().make(file);
  // Must be read before Open, which moves the file away and puts a fresh one under the same name.
  const std::string damagedBytes = ReadBytes(file);

  eng::log::Capture log;
  {
    auto store = PrefStore::Open(dir.Path());
    EXPECT_FALSE(store->IsInMemory());
    EXPECT_FALSE(store->HasKey("level"));
    // WriteStoreWithDamagedPage stores a key of this name, so its absence shows that nothing was
    // carried over from the damaged file.
    EXPECT_FALSE(store->HasKey("key1"));
    store->SetInt("level", 3);
  }

  const std::vector<fs::path> moved = MovedStores(dir.Path());
  // An assertion that stops the test, because moved[0] is read next.
  ASSERT_EQ(moved.size(), 1u);
  // Compared as a plain truth value so that a failure does not print thousands of binary bytes.
  EXPECT_TRUE(ReadBytes(moved[0]) == damagedBytes) << "the moved file differs from the damaged one";

  // The moved name begins with the store's own path, so a line naming either file is counted here.
  // Exactly one is allowed, and it has to name the new place too.
  const std::vector<std::string> lines = ErrorLinesMentioning(log, file.string());
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find(moved[0].string()), std::string::npos) << lines[0];

  // The fresh store works and opens cleanly from now on.
  eng::log::Capture reopenLog;
  // Level was set without a Save, so reading 3 here also shows that closing the first store wrote
  // it out.
  auto store = PrefStore::Open(dir.Path());
  EXPECT_EQ(store->GetInt("level"), 3);
  EXPECT_TRUE(reopenLog.Lines().empty());
}

// The first case is no SQLite file at all, the next three are valid databases whose tables do not
// fit, and the last has the right table but a spoilt page. The names become part of the test
// names, so they must be unique and hold only letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Storage, DamagedStore,
    ::testing::Values(
        DamageCase{"GarbageBytes", [](const fs::path& f) { WriteBytes(f, "this is not a database\x01\x02\x03" + std::string(5000, '\x7f')); }},
        DamageCase{"AnotherSchema",
                   [](const fs::path& f) { ExecSql(f, "CREATE TABLE scores (player TEXT, points INTEGER); INSERT INTO scores VALUES ('a', 1)"); }},
        DamageCase{"PrefsTableWithOtherColumns",
                   [](const fs::path& f) { ExecSql(f, "CREATE TABLE prefs (id INTEGER PRIMARY KEY, data BLOB)"); }},
        // A text column would turn stored integers into text.
        DamageCase{"PrefsValueColumnWithTextType",
                   [](const fs::path& f) { ExecSql(f, "CREATE TABLE prefs (key TEXT PRIMARY KEY, value TEXT)"); }},
        DamageCase{"DamagedPage", WriteStoreWithDamagedPage}),
    [](const ::testing::TestParamInfo<DamageCase>& param) { return param.param.name; });

// SQLite finds a log by adding -wal to the database name. The companions must therefore take the
// moved store's full new name, or the copy kept for inspection would lose the changes still in its
// log.
TEST(DamagedStoreFiles, WalAndShmAreMovedWithTheStore) {
  TempDir dir;
  const fs::path file = dir / "prefs.sqlite";
  WriteBytes(file, std::string(4096, '\x13'));
  WriteBytes(dir / "prefs.sqlite-wal", "old log");
  WriteBytes(dir / "prefs.sqlite-shm", "old index");
  eng::log::Capture log;
  // The returned store is dropped at once, so it is closed before the folder is examined.
  PrefStore::Open(dir.Path());

  const std::vector<fs::path> moved = MovedStores(dir.Path());
  ASSERT_EQ(moved.size(), 1u);
  EXPECT_EQ(ReadBytes(moved[0].string() + "-wal"), "old log");
  // SQLite rebuilds the shared-memory index when it reads the store; only its place matters.
  EXPECT_TRUE(fs::exists(moved[0].string() + "-shm"));
}

// The stamp in a moved name counts whole seconds, and two rounds this short normally share one.
// The second move must then pick another name rather than replace the first copy. If the clock
// ticks in between, the names differ anyway and the count is still two.
TEST(DamagedStoreFiles, ASecondDamageInTheSameSecondKeepsBothCopies) {
  TempDir dir;
  eng::log::Capture log;
  for (const char* junk : {"first junk", "second junk"}) {
    // In the second round this overwrites the fresh store that Open made in the first, which is
    // closed by then.
    WriteBytes(dir / "prefs.sqlite", std::string(junk) + std::string(4096, '!'));
    PrefStore::Open(dir.Path());
  }
  EXPECT_EQ(MovedStores(dir.Path()).size(), 2u);
}

TEST(HealthyStoreFiles, AreKeptAsTheyAre) {
  // A null logLine means that opening must log nothing at all; otherwise exactly one line is
  // expected and must contain the text.
  struct Case { const char* name; std::function<void(const fs::path&)> make; const char* logLine; };
  const std::vector<Case> cases{
      // An older build killed right after creating the file left it empty: that is a new database.
      {"empty file", [](const fs::path& f) { WriteBytes(f, ""); }, "is empty; a new one is made in its place"},
      {"other tables beside ours", [](const fs::path& f) {
         ExecSql(f, "CREATE TABLE prefs (key TEXT PRIMARY KEY, value); CREATE TABLE extra (x); "
                    "INSERT INTO prefs VALUES ('level', 5)");
       }, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    c.make(dir / "prefs.sqlite");
    eng::log::Capture log;
    auto store = PrefStore::Open(dir.Path());
    EXPECT_FALSE(store->IsInMemory());
    if (c.logLine) {
      ASSERT_EQ(log.Lines().size(), 1u);
      EXPECT_NE(log.Lines()[0].find(c.logLine), std::string::npos) << log.Lines()[0];
    } else {
      EXPECT_TRUE(log.Lines().empty());
    }
    // Looser than MovedStores on purpose of this check: a moved -wal or -shm file would count as
    // well.
    EXPECT_TRUE(FilesMatching(dir.Path(), R"(prefs\.sqlite\.damaged-.*)").empty());
    store->SetInt("saved", 1);
    EXPECT_TRUE(store->Save());
  }
}

// The value column has no declared type, so SQLite keeps each value as it was inserted. 9000000000
// is an integer but exceeds the 32-bit limit of 2147483647, so it cannot be returned as an int and
// is treated like the foreign types.
TEST(HealthyStoreFiles, RowsOfTypesTheStoreDoesNotWriteAreIgnoredAndDeletable) {
  TempDir dir;
  const fs::path file = dir / "prefs.sqlite";
  ExecSql(file, "CREATE TABLE prefs (key TEXT PRIMARY KEY, value); "
                "INSERT INTO prefs VALUES ('real', 1.5), ('blob', x'00ff'), ('null', NULL), ('huge', 9000000000), ('ok', 7)");
  {
    auto store = PrefStore::Open(dir.Path());
    EXPECT_EQ(store->GetInt("ok"), 7);
    for (const char* key : {"real", "blob", "null", "huge"}) {
      EXPECT_FALSE(store->HasKey(key)) << key;
      EXPECT_EQ(store->GetInt(key, -1), -1) << key;
      EXPECT_EQ(store->GetString(key, "d"), "d") << key;
    }
    // HasKey has just denied this key, yet deleting it must still remove the row from the file,
    // which happens by the time the scope closes the store.
    store->DeleteKey("real");
  }
  EXPECT_EQ(QuerySql(file, "SELECT count(*) FROM prefs WHERE key = 'real'"), "0");
  // Five rows less the deleted one: the other unreadable rows stay untouched.
  EXPECT_EQ(QuerySql(file, "SELECT count(*) FROM prefs"), "4");
}

TEST(UnwritableFolder, FallsBackToAMemoryStoreThatSaysItCannotSave) {
  TempDir dir;
  WriteBytes(dir / "a-file", "x");
  struct Case { const char* name; fs::path folder; };
  // A folder cannot be created below a regular file, whatever the permissions, so this case does
  // not depend on the user either.
  std::vector<Case> cases{{"folder under a regular file", dir / "a-file" / "data"}};
  // Even root cannot create files in /proc, so this case holds whoever runs the tests.
  if (fs::is_directory("/proc")) cases.push_back({"existing folder that takes no files", "/proc"});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    eng::log::Capture log;
    auto store = PrefStore::Open(c.folder);
    EXPECT_TRUE(store->IsInMemory());
    EXPECT_TRUE(store->CannotSave());
    EXPECT_EQ(ErrorLinesMentioning(log, c.folder.string()).size(), 1u);
    // The session goes on working from memory: Save reports failure, but the value can still be
    // read back.
    store->SetInt("level", 2);
    EXPECT_FALSE(store->Save()) << "nothing reached a file";
    EXPECT_EQ(store->GetInt("level"), 2);
  }
}

// CannotSave tells of a fallback, not of living in memory: a store asked for in memory has nothing
// to lose, so its Save succeeds.
TEST(UnwritableFolder, AMemoryStoreMadeOnPurposeCanSave) {
  auto store = PrefStore::InMemory();
  EXPECT_FALSE(store->CannotSave());
  store->SetInt("level", 2);
  EXPECT_TRUE(store->Save());
}

// A healthy store written by an earlier launch, closed cleanly (its log folded into the file).
void WriteSavedProgress(const fs::path& dir) {
  auto store = PrefStore::Open(dir);
  store->SetInt("level", 7);
  store->SetString("name", "saved");
}

struct UnwritableCase {
  const char* name;
  // What cannot be written: the store file, its folder, or the store held by another program.
  enum class What { File, Folder, Locked } what;
  bool valuesRead;  // whether this session still sees the saved values
  const char* reason;
  friend std::ostream& operator<<(std::ostream& out, const UnwritableCase& c) { return out << c.name; }
};

class UnwritableStore : public ::testing::TestWithParam<UnwritableCase> {};

// Only damage is moved aside: a store that cannot be written keeps the player's progress on disk.
TEST_P(UnwritableStore, IsLeftAsItIsReadWhereItCanBeAndSaysItCannotSave) {
  // The saved level is 7, the lock holder writes 8 and this session sets 9, so the value found at
  // the end tells whose write reached the file.
  const UnwritableCase& c = GetParam();
  TempDir dir;
  const fs::path file = dir / "prefs.sqlite";
  WriteSavedProgress(dir.Path());
  const std::string bytes = ReadBytes(file);

  sqlite3* holder = nullptr;
  if (c.what == UnwritableCase::What::Locked) {
    // The holder keeps its transaction open through the whole session below, so the store can be
    // neither read nor written. This is why the locked case expects default values.
    ASSERT_EQ(sqlite3_open(file.string().c_str(), &holder), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(holder, "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE; UPDATE prefs SET value = 8 "
                                   "WHERE key = 'level'", nullptr, nullptr, nullptr), SQLITE_OK);
  }
  {
    // Stays empty in the locked case, where no permission bits change and only the held lock
    // stands in the way.
    std::vector<fs::path> readOnly;
    if (c.what == UnwritableCase::What::File) readOnly = {file};
    if (c.what == UnwritableCase::What::Folder) readOnly = {dir.Path()};
    // Declared before the store, so it is destroyed after it: the store also has to close while
    // the path is still read-only. The permissions are back before the file is opened again below.
    storage_test::ReadOnlyAccess access(readOnly);
    eng::log::Capture log;
    auto store = PrefStore::Open(dir.Path());
    EXPECT_TRUE(store->CannotSave());
    // Without access to the saved rows the getters give their defaults, 0 and an empty string.
    EXPECT_EQ(store->GetInt("level"), c.valuesRead ? 7 : 0);
    EXPECT_EQ(store->GetString("name"), c.valuesRead ? "saved" : "");
    store->SetInt("level", 9);
    EXPECT_FALSE(store->Save());

    const std::vector<std::string> lines = ErrorLinesMentioning(log, file.string());
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find(c.reason), std::string::npos) << lines[0];
    EXPECT_NE(lines[0].find("nothing is saved this session"), std::string::npos) << lines[0];
    EXPECT_EQ(lines[0].find("damaged"), std::string::npos) << lines[0];
  }
  // The update was never committed, so closing the connection rolls it back and the 8 is never
  // seen.
  if (holder) sqlite3_close(holder);

  EXPECT_TRUE(MovedStores(dir.Path()).empty());
  EXPECT_TRUE(ReadBytes(file) == bytes) << "the store file was changed";
  auto store = PrefStore::Open(dir.Path());
  EXPECT_EQ(store->GetInt("level"), 7) << "the saved progress is still there once the store can be written";
}

INSTANTIATE_TEST_SUITE_P(
    Storage, UnwritableStore,
    ::testing::Values(UnwritableCase{"ReadOnlyFile", UnwritableCase::What::File, true, "the file is read-only"},
                      UnwritableCase{"ReadOnlyFolder", UnwritableCase::What::Folder, true, "cannot be written"},
                      UnwritableCase{"LockedByAnotherProgram", UnwritableCase::What::Locked, false, "locked"}),
    [](const ::testing::TestParamInfo<UnwritableCase>& param) { return param.param.name; });

// Starts writing into FILE's store in the old rollback-journal mode and is killed half-way, which
// leaves a hot journal beside it: a read-only connection cannot roll that back.
void LeaveHotJournal(const fs::path& file) {
  // This insert commits level 4, the value that a rollback must bring back.
  ExecSql(file, "PRAGMA journal_mode=DELETE; CREATE TABLE prefs (key TEXT PRIMARY KEY, value); "
                "INSERT INTO prefs VALUES ('level', 4)");
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    sqlite3* db = nullptr;
    sqlite3_open(file.string().c_str(), &db);
    // A small cache makes SQLite write changed pages into the file before the commit.
    sqlite3_exec(db, "PRAGMA cache_size=1; BEGIN; UPDATE prefs SET value = 5 WHERE key = 'level'", nullptr, nullptr, nullptr);
    // A hundred rows of 2000 bytes are about 200000 bytes, far more than the one-page cache holds.
    // SQLite has to spill uncommitted pages into the file, and must first save the old ones in the
    // journal.
    for (int i = 0; i < 100; ++i)
      sqlite3_exec(db, ("INSERT INTO prefs VALUES ('filler" + std::to_string(i) + "', randomblob(2000))").c_str(),
                   nullptr, nullptr, nullptr);
    // Leaves without sqlite3_close, which would roll the transaction back and delete the journal.
    // It also keeps the child from running the rest of the test program.
    _exit(0);
  }
  int status = 0;
  waitpid(child, &status, 0);
  ASSERT_TRUE(fs::exists(WithName(file, "prefs.sqlite-journal")));
}

TEST(InterruptedWrite, AHotJournalIsRolledBackNotTakenForDamage) {
  TempDir dir;
  const fs::path file = dir / "prefs.sqlite";
  LeaveHotJournal(file);
  eng::log::Capture log;
  {
    auto store = PrefStore::Open(dir.Path());
    EXPECT_FALSE(store->CannotSave());
    EXPECT_EQ(store->GetInt("level"), 4) << "the interrupted write is undone whole";
    EXPECT_FALSE(store->HasKey("filler0"));
    // Saving after the recovery shows that the store is writable again and not merely readable.
    store->SetInt("level", 6);
    EXPECT_TRUE(store->Save());
  }
  EXPECT_TRUE(MovedStores(dir.Path()).empty());
  EXPECT_TRUE(log.Contains("replayed the journal"));
  // These queries open the file themselves, after the scope above has closed the store.
  EXPECT_EQ(QuerySql(file, "PRAGMA integrity_check"), "ok");
  EXPECT_EQ(QuerySql(file, "PRAGMA journal_mode"), "wal") << "an older store moves to the log mode";
  EXPECT_EQ(QuerySql(file, "SELECT value FROM prefs WHERE key = 'level'"), "6");
}

// The very first launch killed at any moment: the next launch finds no store or a whole one.
TEST(InterruptedWrite, AKillDuringTheFirstLaunchNeverLeavesAStoreToMoveAside) {
  TempDir dir;
  // Delays from 0 to 3000 microseconds in steps of 100 give 31 launches, each killed at a
  // different point of creating the store.
  for (useconds_t delay = 0; delay <= 3000; delay += 100) {
    SCOPED_TRACE(::testing::Message() << "killed after " << delay << " us");
    // Empties the folder so that each round is a first launch again.
    for (const auto& entry : fs::directory_iterator(dir.Path())) fs::remove_all(entry.path());
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      auto store = PrefStore::Open(dir.Path());
      store->SetInt("Data163920210421", 0);
      store->Save();
      _exit(0);
    }
    usleep(delay);
    // A child that has already finished remains a zombie until waitpid, so its process id cannot
    // have passed to another process and the signal does no harm.
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);

    eng::log::Capture log;
    auto store = PrefStore::Open(dir.Path());
    EXPECT_FALSE(store->CannotSave());
    EXPECT_TRUE(MovedStores(dir.Path()).empty());
    // Other log lines are allowed, since a kill may leave remains to clear up, but none may speak
    // of damage.
    for (const std::string& line : log.Lines()) EXPECT_EQ(line.find("damaged"), std::string::npos) << line;
    EXPECT_EQ(QuerySql(dir / "prefs.sqlite", "PRAGMA integrity_check"), "ok");
  }
}

// A log or journal whose store is gone would be replayed into a new store of that name.
TEST(InterruptedWrite, CompanionsLeftWithoutTheirStoreAreNotReplayedIntoANewOne) {
  TempDir dir;
  {
    // The copy needs a store that is still open, because a clean close folds the log into the main
    // file and removes it. Save comes first so that the copied log holds the level.
    auto old = PrefStore::Open(dir.Path());
    old->SetInt("level", 3);
    old->Save();
    // A copy of the log while the store is open, as a crash would leave it.
    fs::copy_file(dir / "prefs.sqlite-wal", dir / "saved-wal");
  }
  fs::remove(dir / "prefs.sqlite");
  // The log now lies under the name SQLite would look for beside a new store. If it were replayed,
  // level 3 would reappear.
  fs::rename(dir / "saved-wal", dir / "prefs.sqlite-wal");
  WriteBytes(dir / "prefs.sqlite-journal", std::string(600, '\x11'));
  eng::log::Capture log;
  auto store = PrefStore::Open(dir.Path());
  EXPECT_FALSE(store->CannotSave());
  EXPECT_FALSE(store->HasKey("level"));
  EXPECT_TRUE(log.Contains("left without its store"));
  EXPECT_EQ(QuerySql(dir / "prefs.sqlite", "PRAGMA integrity_check"), "ok");
}

TEST(PrivateFiles, TheDataFolderAndTheStoreAreThePlayersAlone) {
  TempDir dir;
  // None of these four nested folders exists yet, so Open has to create them. The first and the
  // last are checked below.
  const fs::path data = dir / "made/for/the/player";
  auto store = PrefStore::Open(data);
  store->SetInt("level", 1);
  ASSERT_TRUE(store->Save());
  for (const fs::path& folder : {dir / "made", data})
    EXPECT_EQ(fs::status(folder).permissions() & fs::perms::all, fs::perms::owner_all) << folder;
  const auto privateFile = fs::perms::owner_read | fs::perms::owner_write;
  // The log and the shared-memory index exist while the store is open, so the store is kept alive
  // during these checks. Masking with all drops the set-id and sticky bits from the comparison.
  for (const char* name : {"prefs.sqlite", "prefs.sqlite-wal", "prefs.sqlite-shm"}) {
    ASSERT_TRUE(fs::exists(data / name)) << name;
    EXPECT_EQ(fs::status(data / name).permissions() & fs::perms::all, privateFile) << name;
  }
  EXPECT_FALSE(fs::exists(data / "prefs.sqlite.new")) << "the store is built beside its place and renamed";
}

TEST(PrivateFiles, AStoreFromBeforeIsMadePrivate) {
  TempDir dir;
  ExecSql(dir / "prefs.sqlite", "CREATE TABLE prefs (key TEXT PRIMARY KEY, value)");
  // Readable by group and others, mode 0644; opening must narrow it to 0600.
  fs::permissions(dir / "prefs.sqlite", fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                                            fs::perms::others_read);
  auto store = PrefStore::Open(dir.Path());
  EXPECT_EQ(fs::status(dir / "prefs.sqlite").permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write);
}

}  // namespace
