// The event log reader on any bytes, as a damaged, hand-edited or foreign events.jsonl would be:
// it never crashes, every line is either an event or counted unreadable, and the table prints.
#include <cstdint>
#include <sstream>
#include <string_view>

#include "engine/core/log.h"
#include "game/services/analytics/event_log_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool quiet = (eng::log::SetConsole(false), true);
  (void)quiet;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const game::EventLogContents contents = game::ReadEventLog(text);
  std::size_t nonEmptyLines = 0;
  for (std::size_t start = 0; start < text.size();) {
    const std::size_t end = std::min(text.find('\n', start), text.size());
    nonEmptyLines += end > start;
    start = end + 1;
  }
  if (contents.events.size() + contents.unreadableLines.size() != nonEmptyLines) __builtin_trap();
  std::ostringstream table;
  game::PrintEventTable(contents, table);
  return 0;
}
