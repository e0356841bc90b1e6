/*
 * Forwards attribution events and ad-revenue reports to the attribution backend that the process
 * shares. Waking acquires the backends before registering in the Attribution slot, so whoever
 * finds the controller there can already send through it.
 */
#include "game/services/analytics/attribution_controller.h"

#include "engine/scene/component_registry.h"
#include "game/services/analytics/event_names.h"
#include "game/services/analytics/local_services.h"

namespace game {

ENG_REGISTER_COMPONENT(AttributionController);

void AttributionController::OnSingletonAwake() {
  backends_ = local_services::Acquire(GetEngine());
  Attribution::Register(this);
}

void AttributionController::OnDestroy() {
  Attribution::Unregister(this);
  Singleton::OnDestroy();
}

void AttributionController::Init() {
  // Later calls stop here, so StartAdRevenue runs once for this object; the logging methods do not
  // consult the flag.
  if (started_) return;
  started_ = true;
  backends_.attribution->StartAdRevenue();
}

void AttributionController::LogEvent(const std::string& eventName) {
  backends_.attribution->SendEvent(eventName, {{event_param::kAfCurrency, event_value::kUsd}});
}

void AttributionController::LogCustomEvent(const std::string& eventName, const std::string& paramName,
                                           const std::string& value) {
  // The list does not merge duplicates: a paramName of "af_currency" would give two entries, the
  // caller's first.
  backends_.attribution->SendEvent(eventName, {{paramName, value}, {event_param::kAfCurrency, event_value::kUsd}});
}

void AttributionController::LogCustomEvent(const std::string& eventName, const AttributionValues& eventValues) {
  backends_.attribution->SendEvent(eventName, eventValues);
}

void AttributionController::LogAdRevenue(const AdRevenueReport& report) { backends_.attribution->LogAdRevenue(report); }

}  // namespace game
