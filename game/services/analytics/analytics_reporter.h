#pragma once
// What the game reports to the analytics service and the install-attribution service, and the
// advertisement tuning that the remote configuration supplies. Durations are whole seconds of real
// time; level numbers are sent as three-digit texts (event_names.h, which also builds the
// parameter lists of the advertisement events). No operation reports failure to its caller.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "game/core/instance_slot.h"

namespace game {

// One parameter of an analytics event: a name with a text, 64-bit integer or double value. The
// order of a list is the order the service receives.
using EventValue = std::variant<std::string, std::int64_t, double>;
struct EventParam {
  std::string name;
  EventValue value;
  bool operator==(const EventParam&) const = default;
};
using EventParams = std::vector<EventParam>;

// The text map of an attribution event, in insertion order.
using AttributionValues = std::vector<std::pair<std::string, std::string>>;

// One ad-revenue report to the attribution service's revenue module.
struct AdRevenueReport {
  std::string network;            // the network that served the advertisement
  std::string mediationNetwork;   // which mediation product stands behind the report
  double revenue = 0;             // in `currency`
  std::string currency;
  AttributionValues values;
  bool operator==(const AdRevenueReport&) const = default;
};

// The advertisement tuning values of a fetched remote configuration, as applied on the main
// thread. A value outside its sane range is refused (logged) and left out.
struct AdTuning {
  std::optional<float> interAdsInterval;  // seconds between interstitials: TimeShowAds
  std::optional<int> collapAdsLevels;     // CollapAdsLevels of the direct network
};

class AnalyticsReporter {
 public:
  virtual ~AnalyticsReporter() = default;
  // Starts the dependency check; when the service is available, the app-open event and the
  // remote-configuration fetch follow. Only the first call in a process starts anything.
  virtual void Init() = 0;
  // Runs LISTENER on the main thread whenever a fetched remote configuration is applied (at most
  // once per process, no retry). Listeners are kept for the reporter's lifetime.
  virtual void AddAdTuningListener(std::function<void(const AdTuning&)> listener) = 0;

  virtual void LogLevelStart(int level) = 0;
  virtual void LogLevelComplete(int level, std::int64_t playtime, std::int64_t numAttempts) = 0;
  virtual void LogLevelFail(int level, std::int64_t playtime, std::int64_t numAttempts) = 0;
  virtual void LogLevelSkip(int level, std::int64_t playtime, std::int64_t numAttempts) = 0;
  // NAME + NNN of LEVEL, without parameters.
  virtual void LogUnlock(const std::string& name, int level) = 0;
  // NAME with the single text parameter PARAM = VALUE, sent even when both are empty.
  virtual void LogCustomEvent(const std::string& name, const std::string& param, const std::string& value) = 0;
  virtual void LogEarnCurrency(const std::string& currencyName, std::int64_t value, const std::string& source) = 0;
  virtual void LogSpendCurrency(const std::string& currencyName, std::int64_t value, const std::string& itemName) = 0;
  // NAME with typed parameters in the order given (the advertisement impressions).
  virtual void LogEvent(const std::string& name, const EventParams& params) = 0;
};
using Analytics = InstanceSlot<AnalyticsReporter>;

class AttributionReporter {
 public:
  virtual ~AttributionReporter() = default;
  // Starts the ad-revenue module. Only the first call in a process starts anything.
  virtual void Init() = 0;
  // EVENT_NAME with {"af_currency": "USD"}.
  virtual void LogEvent(const std::string& eventName) = 0;
  // EVENT_NAME with {PARAM_NAME: VALUE, "af_currency": "USD"}, in that order.
  virtual void LogCustomEvent(const std::string& eventName, const std::string& paramName, const std::string& value) = 0;
  // EVENT_NAME with the caller's map as it is (no currency entry added).
  virtual void LogCustomEvent(const std::string& eventName, const AttributionValues& eventValues) = 0;
  virtual void LogAdRevenue(const AdRevenueReport& report) = 0;
};
using Attribution = InstanceSlot<AttributionReporter>;

}  // namespace game
