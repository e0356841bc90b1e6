/*
 * Guards the way from server text to ad tuning in two steps. ParseServerValues keeps what fits a
 * 64-bit integer, and ReadAdTuning later range-checks what the service reports, whether fetched or
 * default.
 */
#include "game/services/analytics/remote_config_values.h"

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "game/services/analytics/analytics_sdk.h"

namespace game::remote_config {
namespace {

constexpr std::int64_t kLongestInterval = 60 * 60;
constexpr std::int64_t kMostCollapsibleLevels = 1000;

// Both bounds are allowed: an interval of 3600 passes and 3601 is refused. A key without a value
// gives nullopt without a log line.
std::optional<std::int64_t> InRange(const RemoteConfigService& service, const char* key, std::int64_t lowest,
                                    std::int64_t highest) {
  const std::optional<std::int64_t> value = service.GetLong(key);
  if (!value) return std::nullopt;
  if (*value < lowest || *value > highest) {
    eng::log::Error("Remote value {} = {} refused: outside {} to {}", key, *value, lowest, highest);
    return std::nullopt;
  }
  return value;
}

}  // namespace

std::map<std::string, std::int64_t> Defaults() { return {{kInterAdsInterval, 30}, {kCollapAdsLevels, 3}}; }

AdTuning ReadAdTuning(const RemoteConfigService& service) {
  // A missing or refused value leaves its field as AdTuning initialises it, and the other field is
  // still read.
  AdTuning tuning;
  if (auto interval = InRange(service, kInterAdsInterval, 0, kLongestInterval))
    tuning.interAdsInterval = static_cast<float>(*interval);
  // Zero would leave the banner rule nothing to count by.
  if (auto levels = InRange(service, kCollapAdsLevels, 1, kMostCollapsibleLevels))
    tuning.collapAdsLevels = static_cast<int>(*levels);
  return tuning;
}

std::optional<std::map<std::string, std::int64_t>> ParseServerValues(std::string_view json, std::string& errors) {
  // With false as the last argument, a syntax error gives a discarded value instead of an
  // exception.
  const nlohmann::json j = nlohmann::json::parse(json.begin(), json.end(), nullptr, false);
  if (!j.is_object()) {
    errors = j.is_discarded() ? "not JSON" : "not an object of keys";
    return std::nullopt;
  }
  std::map<std::string, std::int64_t> values;
  errors.clear();
  for (const auto& [key, value] : j.items()) {
    // The parser stores non-negative integers as unsigned, so 9223372036854775808, one above
    // INT64_MAX, counts as an integer and would turn negative in the conversion. 3.0 is refused as
    // a float.
    const bool fits = value.is_number_integer() &&
                      !(value.is_number_unsigned() && value.get<std::uint64_t>() > static_cast<std::uint64_t>(INT64_MAX));
    if (fits) {
      values[key] = value.get<std::int64_t>();
    } else {
      if (!errors.empty()) errors += "; ";
      errors += key + " is not a 64-bit integer";
    }
  }
  return values;
}

}  // namespace game::remote_config
