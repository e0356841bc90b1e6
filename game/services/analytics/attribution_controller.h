#pragma once
// The game's install attribution: named events with a text map, each carrying the currency unless
// the caller gives its own map, and the ad-revenue reports. It lives on the persistent services
// object for the whole process and is the registered Attribution service; the mediation controller
// starts it (Init) at its own start.
#include "game/core/singleton.h"
#include "game/services/analytics/analytics_reporter.h"
#include "game/services/analytics/analytics_sdk.h"

namespace game {

class AttributionController : public Singleton<AttributionController>, public AttributionReporter {
  ENG_COMPONENT(AttributionController)
 public:
  void OnDestroy() override;

  void Init() override;
  void LogEvent(const std::string& eventName) override;
  void LogCustomEvent(const std::string& eventName, const std::string& paramName, const std::string& value) override;
  void LogCustomEvent(const std::string& eventName, const AttributionValues& eventValues) override;
  void LogAdRevenue(const AdRevenueReport& report) override;

 protected:
  void OnSingletonAwake() override;

 private:
  AnalyticsBackends backends_;
  bool started_ = false;
};

}  // namespace game
