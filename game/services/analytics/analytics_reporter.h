#pragma once
// What the game reports to the analytics service. Durations are whole seconds of real time;
// level numbers are sent as three-digit texts (event_names.h).
#include <cstdint>
#include <string>

#include "game/core/instance_slot.h"

namespace game {

class AnalyticsReporter {
 public:
  virtual ~AnalyticsReporter() = default;
  virtual void LogLevelComplete(int level, std::int64_t playtime, std::int64_t numAttempts) = 0;
  virtual void LogLevelFail(int level, std::int64_t playtime, std::int64_t numAttempts) = 0;
  virtual void LogLevelSkip(int level, std::int64_t playtime, std::int64_t numAttempts) = 0;
  virtual void LogCustomEvent(const std::string& name, const std::string& param, const std::string& value) = 0;
  virtual void LogEarnCurrency(const std::string& currencyName, std::int64_t value, const std::string& source) = 0;
};
using Analytics = InstanceSlot<AnalyticsReporter>;

// What the game reports to the install-attribution service.
class AttributionReporter {
 public:
  virtual ~AttributionReporter() = default;
  virtual void LogEvent(const std::string& eventName) = 0;
  virtual void LogCustomEvent(const std::string& eventName, const std::string& paramName,
                              const std::string& value) = 0;
};
using Attribution = InstanceSlot<AttributionReporter>;

}  // namespace game
