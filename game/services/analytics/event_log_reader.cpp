/*
 * Turns the text of an event log back into typed events and prints them as an aligned table.
 * ReadEventLogFile loads the whole file and passes it to ReadEventLog, which cuts it into lines
 * and gives each non-empty one to ParseEventLine. A rejected line leaves only its number behind
 * and reading goes on, while a file that cannot be opened or read yields an error text instead of
 * contents. PrintEventTable takes the collected result and ends with a count of the events and the
 * numbers of unreadable lines.
 */
#include "game/services/analytics/event_log_reader.h"

#include <algorithm>
#include <fstream>
#include <limits>
#include <sstream>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace game {
namespace {

using Json = nlohmann::ordered_json;

// Lines longer than this are damage, not events; the parser never sees them.
constexpr std::size_t kLongestLine = 1 << 20;

std::optional<EventValue> ValueOf(const Json& v) {
  if (v.is_string()) return EventValue(v.get<std::string>());
  if (v.is_number_integer()) {
    // The parser holds non-negative integers as unsigned, so 9223372036854775808, one past the
    // signed maximum, is refused here instead of turning negative in the conversion below.
    if (v.is_number_unsigned() && v.get<std::uint64_t>() > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()))
      return std::nullopt;
    return EventValue(v.get<std::int64_t>());
  }
  if (v.is_number_float()) return EventValue(v.get<double>());
  return std::nullopt;
}

std::string ValueText(const EventValue& value) {
  // Dumping as JSON keeps the kinds apart in the table: the text "5" keeps its quotes, the integer
  // 5 has none.
  return std::visit([](const auto& v) { return Json(v).dump(-1, ' ', false, Json::error_handler_t::replace); }, value);
}

}  // namespace

std::optional<LoggedEvent> ParseEventLine(std::string_view line) {
  if (line.size() > kLongestLine) return std::nullopt;
  // With exceptions turned off, malformed text gives a discarded value, which is not an object and
  // so fails the next test.
  const Json j = Json::parse(line.begin(), line.end(), nullptr, false);
  if (!j.is_object()) return std::nullopt;
  const auto seq = j.find("seq"), t = j.find("t"), sink = j.find("sink"), name = j.find("name"), params = j.find("params");
  if (seq == j.end() || !seq->is_number_integer() || t == j.end() || !t->is_number() || sink == j.end() ||
      !sink->is_string() || name == j.end() || !name->is_string() || params == j.end() || !params->is_array())
    return std::nullopt;
  LoggedEvent event;
  if (seq->is_number_unsigned() && seq->get<std::uint64_t>() > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()))
    return std::nullopt;
  event.seq = seq->get<std::int64_t>();
  event.t = t->get<double>();
  event.sink = sink->get<std::string>();
  event.name = name->get<std::string>();
  for (const Json& p : *params) {
    // One malformed parameter rejects the whole line, so no event comes back with part of its
    // list.
    if (!p.is_array() || p.size() != 2 || !p[0].is_string()) return std::nullopt;
    std::optional<EventValue> value = ValueOf(p[1]);
    if (!value) return std::nullopt;
    event.params.push_back({p[0].get<std::string>(), std::move(*value)});
  }
  return event;
}

EventLogContents ReadEventLog(std::string_view text) {
  EventLogContents contents;
  std::size_t lineNumber = 0;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    const std::string_view line = text.substr(0, end);
    // A last line without a newline is still parsed; the remainder then becomes empty and ends the
    // loop.
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    ++lineNumber;
    if (line.empty()) continue;
    if (std::optional<LoggedEvent> event = ParseEventLine(line)) contents.events.push_back(std::move(*event));
    else contents.unreadableLines.push_back(lineNumber);
  }
  return contents;
}

std::optional<EventLogContents> ReadEventLogFile(const std::filesystem::path& file, std::string& error) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    error = fmt::format("cannot open {}", file.string());
    return std::nullopt;
  }
  std::ostringstream text;
  // An empty file sets the fail bit on text, not on in, so it reads as a log without events.
  text << in.rdbuf();
  if (in.bad()) {
    error = fmt::format("cannot read {}", file.string());
    return std::nullopt;
  }
  return ReadEventLog(text.str());
}

void PrintEventTable(const EventLogContents& contents, std::ostream& out) {
  struct Row { std::string seq, time, sink, name, params; };
  // The headings are the first row, so they take part in the widths: seq is at least three wide
  // even for one-digit numbers.
  std::vector<Row> rows{{"seq", "time", "sink", "name", "parameters"}};
  for (const LoggedEvent& e : contents.events) {
    std::string params;
    for (const EventParam& p : e.params) {
      if (!params.empty()) params += ", ";
      // An empty name is shown as a pair of quotes, so an empty name with an empty text prints as
      // ""="".
      params += (p.name.empty() ? std::string("\"\"") : p.name) + "=" + ValueText(p.value);
    }
    rows.push_back({std::to_string(e.seq), fmt::format("{:.3f}", e.t), e.sink, e.name, params});
  }
  std::size_t seqWidth = 0, timeWidth = 0, sinkWidth = 0, nameWidth = 0;
  for (const Row& r : rows) {
    seqWidth = std::max(seqWidth, r.seq.size());
    timeWidth = std::max(timeWidth, r.time.size());
    sinkWidth = std::max(sinkWidth, r.sink.size());
    nameWidth = std::max(nameWidth, r.name.size());
  }
  for (const Row& r : rows) {
    std::string line = fmt::format("{:>{}}  {:>{}}  {:<{}}  {:<{}}  {}", r.seq, seqWidth, r.time, timeWidth, r.sink,
                                   sinkWidth, r.name, nameWidth, r.params);
    while (!line.empty() && line.back() == ' ') line.pop_back();
    out << line << "\n";
  }
  out << fmt::format("{} events", contents.events.size());
  if (!contents.unreadableLines.empty()) {
    // The first few say where the damage is; a file of noise needs no list of every line.
    constexpr std::size_t kNamed = 20;
    out << fmt::format("; {} unreadable lines:", contents.unreadableLines.size());
    for (std::size_t i = 0; i < std::min(kNamed, contents.unreadableLines.size()); ++i)
      out << " " << contents.unreadableLines[i];
    // With 21 unreadable lines the first 20 are named and the dots follow; with exactly 20 there
    // are none.
    if (contents.unreadableLines.size() > kNamed) out << " ...";
  }
  out << "\n";
}

}  // namespace game
