#pragma once
// The local attribution service: events go to the event log's "attribution" lines and ad-revenue
// reports to its "revenue" lines.
#include <memory>

#include "game/services/analytics/analytics_sdk.h"
#include "game/services/analytics/event_log.h"

namespace game {

class LocalAttributionSdk : public AttributionSdk {
 public:
  static constexpr char kRevenueLineName[] = "ad_revenue";

  explicit LocalAttributionSdk(std::shared_ptr<EventLog> log) : log_(std::move(log)) {}
  void SendEvent(const std::string& name, const AttributionValues& values) override;
  void StartAdRevenue() override;
  // One line: the network, the mediation kind, the revenue and its currency, then the map.
  void LogAdRevenue(const AdRevenueReport& report) override;

 private:
  std::shared_ptr<EventLog> log_;
};

}  // namespace game
