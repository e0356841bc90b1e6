// The preference store's values: both types surviving a reopen, type mismatches, the write-back
// cache and its flushes, and deletion.
#include "engine/storage/prefs.h"

#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <string>
#include <vector>

#include "tests/engine/storage/sqlite_file.h"
#include "tests/engine/storage/temp_dir.h"

namespace {

using eng::PrefStore;
using storage_test::QuerySql;
using storage_test::TempDir;

// Exercises a file-backed store through its public calls, and looks into the file separately to
// tell cached values from saved ones. Most persistence checks write in an inner block, let the
// store be destroyed there, and read through a second store, so the answers come from disk and not
// from the first store's cache. Open rejects a silent fallback to memory, which would otherwise
// make the file checks meaningless. dir_ belongs to the fixture and so outlives the stores in the
// test bodies, whose destructors still write to it.
class PrefStoreTest : public ::testing::Test {
 protected:
  std::unique_ptr<PrefStore> Open() {
    auto store = PrefStore::Open(dir_.Path());
    EXPECT_FALSE(store->IsInMemory());
    return store;
  }
  std::filesystem::path File() const { return dir_ / std::string(PrefStore::kFileName); }
  // What the file itself holds for KEY, bypassing the store.
  std::string StoredType(const std::string& key) const {
    // Reads over a second, read-only connection, so it sees committed rows only. KEY is pasted
    // into the SQL text and must not contain a single quote.
    return QuerySql(File(), "SELECT typeof(value) FROM prefs WHERE key = '" + key + "'");
  }

  TempDir dir_;
};

TEST_F(PrefStoreTest, IntegersSurviveReopening) {
  const std::vector<int> values{0, 1, -1, 1920, INT_MAX, INT_MIN};
  {
    auto store = Open();
    for (size_t i = 0; i < values.size(); ++i) store->SetInt("int" + std::to_string(i), values[i]);
    ASSERT_TRUE(store->Save());
  }
  auto store = Open();
  for (size_t i = 0; i < values.size(); ++i) {
    SCOPED_TRACE(values[i]);
    EXPECT_TRUE(store->HasKey("int" + std::to_string(i)));
    // The default 12345 is not among the values, so a lost row cannot pass, not even for the
    // stored 0.
    EXPECT_EQ(store->GetInt("int" + std::to_string(i), 12345), values[i]);
  }
}

TEST_F(PrefStoreTest, StringsAndOddKeysSurviveReopening) {
  struct Case { std::string key, value; };
  // The explicit lengths 7 and 3 keep the zero bytes; built from the bare literals, the strings
  // would end at "nul" and "a". The SQL fragments have to come back as ordinary text, and if one
  // were executed the other cases would lose their rows.
  const std::vector<Case> cases{
      {"empty", ""},
      {"plain", "hello"},
      {"unicode", "Привет, 世界 ✓"},
      {"it's quoted", "say \"hi\" and 'bye'"},
      {"injection'); DROP TABLE prefs; --", "'; DELETE FROM prefs; --"},
      {std::string("nul\0key", 7), std::string("a\0b", 3)},
      {"long", std::string(100000, 'x')},
  };
  {
    auto store = Open();
    for (const Case& c : cases) store->SetString(c.key, c.value);
    ASSERT_TRUE(store->Save());
  }
  auto store = Open();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    EXPECT_EQ(store->GetString(c.key, "<default>"), c.value);
  }
}

TEST_F(PrefStoreTest, EachTypeIsKeptInTheFileAndTheOtherTypeReadsAsDefault) {
  {
    auto store = Open();
    store->SetInt("level", 42);
    store->SetString("digits", "42");  // text that looks like a number stays text
    store->SetInt("changed", 1);
    store->SetString("changed", "one");  // the later type wins
    ASSERT_TRUE(store->Save());
  }
  // typeof gives the type SQLite stored for the value, which shows that "42" was not turned into a
  // number on its way in.
  EXPECT_EQ(StoredType("level"), "integer");
  EXPECT_EQ(StoredType("digits"), "text");
  EXPECT_EQ(StoredType("changed"), "text");

  auto store = Open();
  EXPECT_EQ(store->GetInt("level", -1), 42);
  // There is no conversion between the types: the integer 42 does not read as the text "42", nor
  // the text as the integer.
  EXPECT_EQ(store->GetString("level", "default"), "default");
  EXPECT_EQ(store->GetString("digits", "default"), "42");
  EXPECT_EQ(store->GetInt("digits", -1), -1);
  EXPECT_EQ(store->GetString("changed"), "one");
  EXPECT_EQ(store->GetInt("changed", -1), -1);
  EXPECT_TRUE(store->HasKey("changed"));
}

TEST_F(PrefStoreTest, MissingKeysReadAsDefault) {
  auto store = Open();
  EXPECT_FALSE(store->HasKey("missing"));
  EXPECT_EQ(store->GetInt("missing", 7), 7);
  EXPECT_EQ(store->GetInt("missing"), 0);
  EXPECT_EQ(store->GetString("missing", "fallback"), "fallback");
  EXPECT_EQ(store->GetString("missing"), "");
}

TEST_F(PrefStoreTest, UnsavedValuesAreReadBackButReachTheFileOnlyOnSave) {
  auto store = Open();
  store->SetInt("coins", 10);
  store->SetString("name", "Ann");
  EXPECT_EQ(store->GetInt("coins"), 10);
  EXPECT_EQ(store->GetString("name"), "Ann");
  // No row yet although GetInt already returns 10, so that answer came from the cache.
  EXPECT_EQ(StoredType("coins"), "<no row>");

  ASSERT_TRUE(store->Save());
  EXPECT_EQ(StoredType("coins"), "integer");
  EXPECT_EQ(QuerySql(File(), "SELECT value FROM prefs WHERE key = 'name'"), "Ann");
}

TEST_F(PrefStoreTest, DestroyingTheStoreSavesPendingValues) {
  {
    auto store = Open();
    store->SetInt("coins", 10);
    ASSERT_TRUE(store->Save());
    // 10 is already in the file, so reading 11 after the reopen proves that the destructor
    // flushed, and that it replaced the saved value.
    store->SetInt("coins", 11);
    store->SetString("skin", "cat");
  }
  auto store = Open();
  EXPECT_EQ(store->GetInt("coins"), 11);
  EXPECT_EQ(store->GetString("skin"), "cat");
}

TEST_F(PrefStoreTest, DeleteKeyRemovesOnlyThatKey) {
  {
    auto store = Open();
    store->SetInt("a", 1);
    store->SetInt("b", 2);
    store->SetString("c", "three");
    ASSERT_TRUE(store->Save());
    // Both keys are in the file by now, so the deletions have to be flushed as well and not just
    // dropped from the cache.
    store->DeleteKey("a");
    store->DeleteKey("c");
    store->SetString("c", "again");  // set again after deleting, before the flush
    // Deleting an unknown key must not disturb the flush of the other changes.
    store->DeleteKey("never-set");
    EXPECT_FALSE(store->HasKey("a"));
    EXPECT_EQ(store->GetInt("a", -1), -1);
    EXPECT_EQ(store->GetString("c"), "again");
  }
  auto store = Open();
  EXPECT_FALSE(store->HasKey("a"));
  EXPECT_EQ(store->GetInt("b"), 2);
  EXPECT_EQ(store->GetString("c"), "again");
}

TEST_F(PrefStoreTest, DeleteAllClearsSavedValuesAndKeepsLaterOnes) {
  {
    auto store = Open();
    store->SetInt("a", 1);
    store->SetString("b", "two");
    ASSERT_TRUE(store->Save());
    store->SetInt("pending", 3);
    // Has to cover the saved a and b as well as pending, which exists only in the cache. In the
    // flush the clear must come before the write of after, or the new row would be erased with the
    // old ones.
    store->DeleteAll();
    EXPECT_FALSE(store->HasKey("a"));
    EXPECT_FALSE(store->HasKey("pending"));
    store->SetInt("after", 4);  // must survive the clear that runs in the same flush
    ASSERT_TRUE(store->Save());
  }
  auto store = Open();
  EXPECT_FALSE(store->HasKey("a"));
  EXPECT_FALSE(store->HasKey("b"));
  EXPECT_FALSE(store->HasKey("pending"));
  EXPECT_EQ(store->GetInt("after"), 4);
}

TEST(PrefStoreInMemory, KeepsValuesForTheSession) {
  auto store = PrefStore::InMemory();
  EXPECT_TRUE(store->IsInMemory());
  store->SetInt("a", 1);
  store->SetString("b", "two");
  // Succeeds although there is no file behind this store.
  EXPECT_TRUE(store->Save());
  EXPECT_EQ(store->GetInt("a"), 1);
  EXPECT_EQ(store->GetString("b"), "two");
  store->DeleteAll();
  EXPECT_FALSE(store->HasKey("a"));
}

}  // namespace
