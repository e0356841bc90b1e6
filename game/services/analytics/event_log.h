#pragma once
// The local record of every event the game reports: DATA/events.jsonl, one JSON object a line,
//   {"seq":N,"t":SECONDS,"sink":"analytics","name":"...","params":[["key",value],...]}
// seq counts the lines of the file from 1 (across launches), t is the game clock, params keep
// the order and the kinds (text, 64-bit integer, double) the game sent. Lines survive a kill at
// any moment; past a size the file is moved to events.1.jsonl and a new one starts at seq 1.
// Analysts read it, and the local services stand in for the vendors' through it.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string_view>

#include "engine/storage/append_only_lines.h"
#include "game/services/analytics/analytics_reporter.h"

namespace game {

// Where an event went: an analytics event, an attribution event or an ad-revenue report.
enum class EventSink { Analytics, Attribution, Revenue };
const char* SinkName(EventSink sink);

class EventLog {
 public:
  static constexpr char kFileName[] = "events.jsonl";
  static constexpr char kRotatedFileName[] = "events.1.jsonl";
  // About ten thousand events: a long while of play, and quick to scan at launch.
  static constexpr std::uint64_t kRotateAtBytes = 2 * 1024 * 1024;

  // Opens DIR/events.jsonl. Without a folder, or when the file cannot be opened (logged), events
  // are not kept. CLOCK reads the game clock.
  EventLog(const std::filesystem::path& dir, std::function<double()> clock, std::uint64_t rotateAtBytes = kRotateAtBytes);

  void Write(EventSink sink, std::string_view name, const EventParams& params);
  void Write(EventSink sink, std::string_view name, const AttributionValues& params);
  bool IsKept() const { return lines_ != nullptr; }

 private:
  template <class Params>
  void WriteLine(EventSink sink, std::string_view name, const Params& params);

  std::filesystem::path dir_;
  std::function<double()> clock_;
  std::uint64_t rotateAtBytes_;
  std::uint64_t rotateAt_;  // the size at which the file is rotated next
  std::unique_ptr<eng::AppendOnlyLines> lines_;
};

}  // namespace game
