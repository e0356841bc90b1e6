// The event log: its exact line form with the kinds of values kept, numbering across launches and
// after rotation, reading it back and printing it, and whole lines after a kill -9 at any moment.
#include "game/services/analytics/event_log.h"

#include <gtest/gtest.h>

#include <csignal>
#include <fstream>
#include <sstream>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/log.h"
#include "game/services/analytics/event_log_reader.h"
#include "game/services/analytics/local_attribution_sdk.h"
#include "tests/engine/storage/temp_dir.h"
#include "tests/game/support/game_test.h"

namespace {

using game::EventLog;
using game::EventParams;
using game::EventSink;

// Runs EventLog on a temporary folder with a clock the test sets, then checks the files it leaves,
// either byte for byte or through the reader. Most tests write inside a block, so the log is
// closed before its file is read. Small rotation limits bring on a rotation within a few events,
// and the last test kills forked writers and compares the file with what they reported through a
// pipe. The file is read in binary so that the comparison sees its exact bytes.
std::string Contents(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

class EventLogTest : public testing_support::GameTest {
 protected:
  // The clock function reads clock_ at each call, so a test can move time between writes. It holds
  // a pointer to the fixture, which the log must not outlive.
  EventLog Open(std::uint64_t rotateAt = EventLog::kRotateAtBytes) {
    return EventLog(dir_.Path(), [this] { return clock_; }, rotateAt);
  }
  std::filesystem::path File() const { return dir_ / EventLog::kFileName; }

  storage_test::TempDir dir_;
  double clock_ = 0;
};

TEST_F(EventLogTest, EachSinkWritesTheExactLineForm) {
  {
    EventLog log = Open();
    // Rounded to three decimals in the file, as 12.346; the 13 set later is written as 13.0.
    clock_ = 12.34567;
    // One parameter of each kind: 45 stays without a decimal point and 2.0 keeps its own, which is
    // how the reader can tell an integer from a double.
    log.Write(EventSink::Analytics, "level_complete",
              EventParams{{"level", std::string("007")}, {"timeplayed", std::int64_t{45}}, {"value", 0.5}, {"whole", 2.0}});
    clock_ = 13;
    log.Write(EventSink::Attribution, "af_level_achieved", game::AttributionValues{{"af_level", "007"}, {"af_currency", "USD"}});
    log.Write(EventSink::Analytics, "quote\"and\\slash", EventParams{{"", std::string("")}});
    log.Write(EventSink::Analytics, "app_open", EventParams{});
  }
  EXPECT_EQ(Contents(File()),
            "{\"seq\":1,\"t\":12.346,\"sink\":\"analytics\",\"name\":\"level_complete\",\"params\":[[\"level\",\"007\"],"
            "[\"timeplayed\",45],[\"value\",0.5],[\"whole\",2.0]]}\n"
            "{\"seq\":2,\"t\":13.0,\"sink\":\"attribution\",\"name\":\"af_level_achieved\",\"params\":[[\"af_level\",\"007\"],"
            "[\"af_currency\",\"USD\"]]}\n"
            "{\"seq\":3,\"t\":13.0,\"sink\":\"analytics\",\"name\":\"quote\\\"and\\\\slash\",\"params\":[[\"\",\"\"]]}\n"
            "{\"seq\":4,\"t\":13.0,\"sink\":\"analytics\",\"name\":\"app_open\",\"params\":[]}\n");
  struct stat st {};
  ASSERT_EQ(stat(File().c_str(), &st), 0);
  // The mask drops the file type bits, leaving read and write for the owner alone.
  EXPECT_EQ(st.st_mode & 0777, 0600u);
}

TEST_F(EventLogTest, ARevenueReportIsOneRevenueLine) {
  auto log = std::make_shared<EventLog>(dir_.Path(), [] { return 1.0; });
  game::LocalAttributionSdk sdk(log);
  // The four leading fields become the first four parameters, and the extra pairs follow in their
  // order. The revenue stays a double, while the extra "0.0125" stays text.
  sdk.LogAdRevenue({"network", "mediation", 0.0125, "USD", {{"placement", "Hint"}, {"value", "0.0125"}}});
  std::string error;
  const auto contents = game::ReadEventLogFile(File(), error);
  ASSERT_TRUE(contents) << error;
  ASSERT_EQ(contents->events.size(), 1u);
  const game::LoggedEvent& e = contents->events[0];
  EXPECT_EQ(e.sink, "revenue");
  EXPECT_EQ(e.name, "ad_revenue");
  const EventParams expected{{"network", std::string("network")}, {"mediation_network", std::string("mediation")},
                             {"revenue", 0.0125},                 {"currency", std::string("USD")},
                             {"placement", std::string("Hint")},  {"value", std::string("0.0125")}};
  EXPECT_EQ(e.params, expected);
}

TEST_F(EventLogTest, NumberingGoesOnAcrossLaunchesAndStartsAgainAfterRotation) {
  { EventLog log = Open(); log.Write(EventSink::Analytics, "a", EventParams{}); }
  {
    // The first launch's line takes 60 bytes and each of these 67, so all seven come to 462:
    // enough to pass 300 once, but not for a second rotation.
    EventLog log = Open(300);
    for (int i = 0; i < 6; ++i) log.Write(EventSink::Analytics, "b", EventParams{{"i", std::int64_t{i}}});
  }
  std::string error;
  const auto rotated = game::ReadEventLogFile(dir_ / EventLog::kRotatedFileName, error);
  const auto current = game::ReadEventLogFile(File(), error);
  ASSERT_TRUE(rotated && current) << error;
  std::vector<std::int64_t> rotatedSeqs, currentSeqs;
  for (const auto& e : rotated->events) rotatedSeqs.push_back(e.seq);
  for (const auto& e : current->events) currentSeqs.push_back(e.seq);
  // Both must hold events, or no rotation took place and front() below would have nothing to
  // return.
  ASSERT_FALSE(rotatedSeqs.empty());
  ASSERT_FALSE(currentSeqs.empty());
  EXPECT_EQ(rotatedSeqs.front(), 1) << "the second launch went on from the first one's line";
  EXPECT_EQ(rotatedSeqs.size() + currentSeqs.size(), 7u) << "no event lost in the rotation";
  // The new file counts from 1 again, so a seq is unique only within its file.
  for (std::size_t i = 0; i < currentSeqs.size(); ++i) EXPECT_EQ(currentSeqs[i], static_cast<std::int64_t>(i + 1));
}

TEST_F(EventLogTest, ARotationThatFailsKeepsEveryEventAndIsNotTriedAtEachOne) {
  // A folder in the rotated file's place that cannot be replaced.
  std::filesystem::create_directories(dir_ / EventLog::kRotatedFileName / "inside");
  eng::log::Capture capture;
  {
    EventLog log = Open(300);
    // These lines come to 1361 bytes, so even one try for every 300 bytes makes four, within the
    // limit of 5 below. A try at each event past the limit would make far more.
    for (int i = 0; i < 20; ++i) log.Write(EventSink::Analytics, "b", EventParams{{"i", std::int64_t{i}}});
  }
  std::string error;
  const auto current = game::ReadEventLogFile(File(), error);
  ASSERT_TRUE(current) << error;
  ASSERT_EQ(current->events.size(), 20u);
  // Numbering restarts only with a new file, so a failed move must leave it running on to 20.
  EXPECT_EQ(current->events.back().seq, 20);
  const auto failures = std::count_if(capture.Lines().begin(), capture.Lines().end(),
                                      [](const std::string& l) { return l.find("Cannot move") != std::string::npos; });
  EXPECT_GE(failures, 1);
  EXPECT_LE(failures, 5) << "tried again after as much again, not at each of the 20 events";
}

TEST_F(EventLogTest, AMissingDataFolderIsMadeForThePlayerAlone) {
  // Two levels are missing, so the log has to create the parent as well.
  const std::filesystem::path dir = dir_ / "new" / "data";
  { EventLog log(dir, [] { return 0.0; }); log.Write(EventSink::Analytics, "a", EventParams{}); }
  EXPECT_EQ(game::ReadEventLog(Contents(dir / EventLog::kFileName)).events.size(), 1u);
  struct stat st {};
  ASSERT_EQ(stat(dir.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0700u);
}

TEST_F(EventLogTest, WithoutAFolderNothingIsKept) {
  EventLog log({}, [] { return 0.0; });
  EXPECT_FALSE(log.IsKept());
  log.Write(EventSink::Analytics, "a", EventParams{});  // nothing to write to, and no failure
}

TEST_F(EventLogTest, TheReaderKeepsKindsAndSkipsLinesThatAreNotEvents) {
  const std::string text =
      "{\"seq\":1,\"t\":0.5,\"sink\":\"analytics\",\"name\":\"e\",\"params\":[[\"s\",\"x\"],[\"i\",-3],[\"d\",2.0]]}\n"
      "not json\n"
      "{\"seq\":2,\"t\":1,\"sink\":\"analytics\",\"name\":\"e\",\"params\":[[\"b\",true]]}\n"
      "{\"seq\":3,\"t\":1,\"sink\":\"analytics\",\"name\":\"e\",\"params\":[[\"i\",18446744073709551615]]}\n"
      "{\"seq\":4,\"t\":1,\"sink\":\"analytics\",\"name\":\"e\",\"params\":[[\"i\"]]}\n"
      "[]\n"
      "\n"
      "{\"seq\":5,\"t\":2,\"sink\":\"attribution\",\"name\":\"f\",\"params\":[]}";
  const game::EventLogContents contents = game::ReadEventLog(text);
  ASSERT_EQ(contents.events.size(), 2u);
  EXPECT_EQ(contents.events[0].params,
            (EventParams{{"s", std::string("x")}, {"i", std::int64_t{-3}}, {"d", 2.0}}));
  EXPECT_EQ(contents.events[1].seq, 5);
  EXPECT_EQ(contents.unreadableLines, (std::vector<std::size_t>{2, 3, 4, 5, 6}));

  std::ostringstream table;
  game::PrintEventTable(contents, table);
  // The columns are as wide as their longest entry, and a row without parameters ends at its name,
  // with no trailing spaces.
  EXPECT_EQ(table.str(),
            "seq   time  sink         name  parameters\n"
            "  1  0.500  analytics    e     s=\"x\", i=-3, d=2.0\n"
            "  5  2.000  attribution  f\n"
            "2 events; 5 unreadable lines: 2 3 4 5 6\n");
}

// ---- A kill -9 at any moment ----------------------------------------------------------------

// Runs in the forked child: writes events for ever, reporting each one's number once written.
[[noreturn]] void WriteForever(const std::filesystem::path& dir, int reportFd) {
  // The limit of 64 MiB keeps rotation out of the test, which expects one file numbered from 1.
  // The long padding makes each line bigger, giving a kill more to cut through.
  EventLog log(dir, [] { return 1.5; }, 64 * 1024 * 1024);
  const std::string padding(200, 'x');
  for (std::int64_t i = 1;; ++i) {
    // The report goes out only after Write has returned, so a number in the pipe means that event
    // must survive. The number i starts at 1 in each child, while seq goes on from the file.
    log.Write(EventSink::Analytics, "event", EventParams{{"i", i}, {"padding", padding}});
    // _exit ends the child at once, without running the exit handlers it inherited from the test
    // program.
    if (write(reportFd, &i, sizeof i) != static_cast<ssize_t>(sizeof i)) _exit(3);
  }
}

TEST_F(EventLogTest, AKillAtAnyMomentLeavesOnlyWholeLines) {
  // The same file is written by one child after another, each killed at a different moment.
  const std::vector<useconds_t> killAfterMicros{0, 50, 200, 900, 2500, 7000};
  // Holds the number of events found in the file after the previous child, including any it wrote
  // but had no time to report.
  std::int64_t reportedBefore = 0;
  for (useconds_t wait : killAfterMicros) {
    SCOPED_TRACE(::testing::Message() << "killed " << wait << " us after its first report");
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      close(fds[0]);
      // Never returns, so the child cannot run on into the parent's checks.
      WriteForever(dir_.Path(), fds[1]);
    }
    // The parent must give up its own write end, or the draining loop below would wait for ever
    // for the pipe to end.
    close(fds[1]);
    std::int64_t reported = 0;
    // Blocks until the child has written one event, so even the wait of 0 kills a child that has
    // opened the log and used it.
    ASSERT_EQ(read(fds[0], &reported, sizeof reported), static_cast<ssize_t>(sizeof reported));
    usleep(wait);
    kill(child, SIGKILL);
    int status = 0;
    // Once the child is reaped nothing more can be added to the file or the pipe.
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFSIGNALED(status));
    // Reports still in the pipe outlive the child. They rise by one, so the last one read is the
    // number of events it vouched for.
    std::int64_t value = 0;
    while (read(fds[0], &value, sizeof value) == static_cast<ssize_t>(sizeof value)) reported = value;
    close(fds[0]);

    // What the next launch finds: every reported event, numbered without a gap, and no torn line.
    { EventLog reopened = Open(64 * 1024 * 1024); }
    // The file is judged only after the log has been opened again, so a tail cut short by the kill
    // counts as a failure only if that opening leaves it there.
    const std::string text = Contents(File());
    ASSERT_FALSE(text.empty());
    EXPECT_EQ(text.back(), '\n');
    const game::EventLogContents contents = game::ReadEventLog(text);
    EXPECT_TRUE(contents.unreadableLines.empty());
    // With 40 events found earlier and 25 reported by this child, at least 65 must be there. More
    // is allowed, as the kill may fall between a write and its report.
    ASSERT_GE(contents.events.size(), static_cast<std::size_t>(reportedBefore + reported));
    for (std::size_t i = 0; i < contents.events.size(); ++i)
      ASSERT_EQ(contents.events[i].seq, static_cast<std::int64_t>(i + 1));
    reportedBefore = static_cast<std::int64_t>(contents.events.size());
  }
}

}  // namespace
