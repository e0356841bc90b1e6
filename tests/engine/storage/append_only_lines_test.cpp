// The append-only line file: a torn last line is cut at the next open and the lines before it
// kept, a write that fails half way leaves no fragment for the next line to follow, the file is
// private to the user, and rotation starts an empty file.
#include "engine/storage/append_only_lines.h"

#include <gtest/gtest.h>

#include <csignal>
#include <fstream>
#include <sstream>

#include <sys/resource.h>
#include <sys/stat.h>

#include "tests/engine/storage/temp_dir.h"

namespace {

using eng::AppendOnlyLines;

std::string Contents(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

void Put(const std::filesystem::path& file, const std::string& text) { std::ofstream(file, std::ios::binary) << text; }

class AppendOnlyLinesTest : public ::testing::Test {
 protected:
  storage_test::TempDir dir_;
  std::filesystem::path file_ = dir_ / "lines.txt";
};

TEST_F(AppendOnlyLinesTest, ATornLastLineIsCutAndTheWholeLinesKept) {
  const struct { const char* before; std::uint64_t lines; const char* after; } cases[] = {
      {"", 0, ""},
      {"a\nb\n", 2, "a\nb\n"},
      {"a\nb\n{\"seq\":3,\"t", 2, "a\nb\n"},
      {"only a torn line", 0, ""},
      {"\n\n", 2, "\n\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.before);
    Put(file_, c.before);
    auto lines = AppendOnlyLines::Open(file_);
    ASSERT_TRUE(lines);
    EXPECT_EQ(lines->LineCount(), c.lines);
    EXPECT_EQ(Contents(file_), c.after);
    ASSERT_TRUE(lines->Append("next"));
    EXPECT_EQ(Contents(file_), std::string(c.after) + "next\n");
    EXPECT_EQ(lines->LineCount(), c.lines + 1);
    EXPECT_EQ(lines->SizeBytes(), Contents(file_).size());
  }
}

TEST_F(AppendOnlyLinesTest, TheFileIsPrivateEvenWhenItWasNot) {
  Put(file_, "a\n");
  std::filesystem::permissions(file_, std::filesystem::perms(0644));
  auto lines = AppendOnlyLines::Open(file_);
  ASSERT_TRUE(lines);
  struct stat st {};
  ASSERT_EQ(stat(file_.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);

  ASSERT_TRUE(lines->Rotate(dir_ / "lines.1.txt"));
  ASSERT_EQ(stat(file_.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u) << "the new file too";
}

TEST_F(AppendOnlyLinesTest, RotationMovesTheFileAsideAndStartsAnEmptyOne) {
  Put(dir_ / "lines.1.txt", "older\n");
  auto lines = AppendOnlyLines::Open(file_);
  ASSERT_TRUE(lines);
  lines->Append("one");
  lines->Append("two");
  ASSERT_TRUE(lines->Rotate(dir_ / "lines.1.txt"));
  EXPECT_EQ(lines->LineCount(), 0u);
  EXPECT_EQ(lines->SizeBytes(), 0u);
  lines->Append("three");
  EXPECT_EQ(Contents(dir_ / "lines.1.txt"), "one\ntwo\n") << "the older rotation is replaced";
  EXPECT_EQ(Contents(file_), "three\n");
}

TEST_F(AppendOnlyLinesTest, AWriteThatFailsHalfWayLeavesNoFragment) {
  auto lines = AppendOnlyLines::Open(file_);
  ASSERT_TRUE(lines);
  ASSERT_TRUE(lines->Append("first"));
  // A file size limit stops the next write part of the way through, as a full disk would.
  rlimit saved{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
  const auto previous = std::signal(SIGXFSZ, SIG_IGN);
  rlimit limited = saved;
  limited.rlim_cur = 10;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limited), 0);
  const bool appended = lines->Append("a line too long to fit");
  setrlimit(RLIMIT_FSIZE, &saved);
  std::signal(SIGXFSZ, previous);

  EXPECT_FALSE(appended);
  EXPECT_EQ(Contents(file_), "first\n");
  ASSERT_TRUE(lines->Append("second"));
  EXPECT_EQ(Contents(file_), "first\nsecond\n");
  EXPECT_EQ(lines->LineCount(), 2u);
}

TEST_F(AppendOnlyLinesTest, AFolderThatDoesNotExistOpensNothing) {
  EXPECT_EQ(AppendOnlyLines::Open(dir_ / "missing" / "lines.txt"), nullptr);
}

}  // namespace
