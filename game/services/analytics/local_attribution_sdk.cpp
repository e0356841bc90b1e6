/*
 * Turns attribution events and ad-revenue reports into lines of one shared event log, told apart
 * by their sink.
 */
#include "game/services/analytics/local_attribution_sdk.h"

#include "engine/core/log.h"

namespace game {

void LocalAttributionSdk::SendEvent(const std::string& name, const AttributionValues& values) {
  log_->Write(EventSink::Attribution, name, values);
}

void LocalAttributionSdk::StartAdRevenue() { eng::log::Info("Ad revenue reports go to the event log"); }

void LocalAttributionSdk::LogAdRevenue(const AdRevenueReport& report) {
  EventParams params{{"network", report.network},
                     {"mediation_network", report.mediationNetwork},
                     {"revenue", report.revenue},
                     {"currency", report.currency}};
  // The report's own entries follow the four fixed ones; a key such as "revenue" would be added
  // again, not replace the first.
  for (const auto& [key, value] : report.values) params.push_back({key, value});
  log_->Write(EventSink::Revenue, kRevenueLineName, params);
}

}  // namespace game
