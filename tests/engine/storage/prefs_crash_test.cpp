// The preference store killed in the middle of its flushes: whatever the moment, the file holds
// the last value a Save reported, or the one it was writing, and passes its integrity check.
#include <gtest/gtest.h>

#include <csignal>
#include <string>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/log.h"
#include "engine/storage/prefs.h"
#include "tests/engine/storage/sqlite_file.h"
#include "tests/engine/storage/temp_dir.h"

namespace {

using eng::PrefStore;

// Runs in the forked child: saves an ever larger counter, reporting each value once it is saved.
[[noreturn]] void FlushForever(const std::filesystem::path& dir, int reportFd) {
  auto store = PrefStore::Open(dir);
  for (int i = 1; i < 10'000'000; ++i) {
    store->SetInt("counter", i);
    store->SetString("label", "value " + std::to_string(i));
    if (!store->Save()) _exit(2);
    if (write(reportFd, &i, sizeof i) != static_cast<ssize_t>(sizeof i)) _exit(3);
  }
  _exit(0);
}

// Reads one reported value; false at the end of the stream.
bool ReadReport(int fd, int& value) {
  char* out = reinterpret_cast<char*>(&value);
  size_t got = 0;
  while (got < sizeof value) {
    const ssize_t n = read(fd, out + got, sizeof value - got);
    if (n <= 0) return false;
    got += static_cast<size_t>(n);
  }
  return true;
}

TEST(PrefStoreCrash, KillDuringFlushesLeavesTheLastOrNextValue) {
  storage_test::TempDir dir;
  struct KillMoment { int reportsFirst; useconds_t thenWaitMicros; };
  // The same store is killed again and again, each time reopened after the last kill.
  const std::vector<KillMoment> moments{{1, 0}, {2, 150}, {5, 700}, {12, 0}, {20, 1300}, {33, 2900}, {50, 60}};
  for (const KillMoment& moment : moments) {
    SCOPED_TRACE(::testing::Message() << "kill after " << moment.reportsFirst << " reports + " << moment.thenWaitMicros << " us");
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      close(fds[0]);
      FlushForever(dir.Path(), fds[1]);
    }
    close(fds[1]);

    int last = 0;
    for (int i = 0; i < moment.reportsFirst; ++i) ASSERT_TRUE(ReadReport(fds[0], last)) << "the child stopped early";
    usleep(moment.thenWaitMicros);
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the child exited with " << WEXITSTATUS(status);
    // Values reported between our last read and the kill are saved too.
    for (int v; ReadReport(fds[0], v);) last = v;
    close(fds[0]);

    eng::log::Capture log;
    {
      auto store = PrefStore::Open(dir.Path());
      ASSERT_FALSE(store->IsInMemory());
      const int counter = store->GetInt("counter", -1);
      EXPECT_TRUE(counter == last || counter == last + 1) << "counter " << counter << ", last reported " << last;
      // Both keys come from the same transaction.
      EXPECT_EQ(store->GetString("label"), "value " + std::to_string(counter));
    }
    EXPECT_TRUE(log.Lines().empty()) << log.Lines().front();
    EXPECT_EQ(storage_test::QuerySql(dir / "prefs.sqlite", "PRAGMA integrity_check"), "ok");
  }
}

}  // namespace
