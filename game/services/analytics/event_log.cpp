#include "game/services/analytics/event_log.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/storage/private_files.h"

namespace game {
namespace {

using Json = nlohmann::ordered_json;

Json ValueJson(const EventValue& value) {
  return std::visit([](const auto& v) { return Json(v); }, value);
}
Json ValueJson(const std::string& value) { return Json(value); }

template <class Params>
Json ParamsJson(const Params& params) {
  Json list = Json::array();
  for (const auto& [key, value] : params) list.push_back(Json::array({key, ValueJson(value)}));
  return list;
}

}  // namespace

const char* SinkName(EventSink sink) {
  switch (sink) {
    case EventSink::Analytics: return "analytics";
    case EventSink::Attribution: return "attribution";
    case EventSink::Revenue: return "revenue";
  }
  return "analytics";
}

EventLog::EventLog(const std::filesystem::path& dir, std::function<double()> clock, std::uint64_t rotateAtBytes)
    : dir_(dir), clock_(std::move(clock)), rotateAtBytes_(rotateAtBytes), rotateAt_(rotateAtBytes) {
  if (dir.empty()) return;
  std::string error;
  if (!eng::CreatePrivateFolder(dir, error)) eng::log::Error("Cannot make the data folder {}: {}", dir.string(), error);
  lines_ = eng::AppendOnlyLines::Open(dir / kFileName);
  if (!lines_) eng::log::Error("Events of this session are not kept");
}

void EventLog::Write(EventSink sink, std::string_view name, const EventParams& params) { WriteLine(sink, name, params); }

void EventLog::Write(EventSink sink, std::string_view name, const AttributionValues& params) {
  WriteLine(sink, name, params);
}

template <class Params>
void EventLog::WriteLine(EventSink sink, std::string_view name, const Params& params) {
  if (!lines_) return;
  if (lines_->SizeBytes() >= rotateAt_) {
    // A rotation that fails is tried again only after as much again, not at every event.
    rotateAt_ = lines_->Rotate(dir_ / kRotatedFileName) ? rotateAtBytes_ : lines_->SizeBytes() + rotateAtBytes_;
  }
  // Milliseconds are as fine as a frame; more digits would only make the file harder to read.
  const double t = std::round(clock_() * 1000.0) / 1000.0;
  Json line;
  line["seq"] = lines_->LineCount() + 1;
  line["t"] = std::isfinite(t) ? t : 0.0;
  line["sink"] = SinkName(sink);
  line["name"] = name;
  line["params"] = ParamsJson(params);
  // Texts that are not UTF-8 are written with replacement characters rather than dropped.
  lines_->Append(line.dump(-1, ' ', false, Json::error_handler_t::replace));
}

}  // namespace game
