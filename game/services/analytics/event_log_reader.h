#pragma once
// Reading an event log (event_log.h) back: for whoever reads the numbers (the --events table) and
// for tests. Lines that are not events of the log's form are counted and skipped, never fatal.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "game/services/analytics/analytics_reporter.h"

namespace game {

struct LoggedEvent {
  std::int64_t seq = 0;
  double t = 0;
  std::string sink;
  std::string name;
  EventParams params;
  bool operator==(const LoggedEvent&) const = default;
};

struct EventLogContents {
  std::vector<LoggedEvent> events;
  std::vector<std::size_t> unreadableLines;  // 1-based line numbers
};

// One line of the log; nothing when it is not an event of the log's form.
std::optional<LoggedEvent> ParseEventLine(std::string_view line);
EventLogContents ReadEventLog(std::string_view text);
// Nothing when the file cannot be read (ERROR says why).
std::optional<EventLogContents> ReadEventLogFile(const std::filesystem::path& file, std::string& error);

// A table of seq, time, sink, name and parameters, one event a row, texts quoted as in the file.
void PrintEventTable(const EventLogContents& contents, std::ostream& out);

}  // namespace game
