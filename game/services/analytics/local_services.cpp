/*
 * Hands out one shared set of services, built from the current settings. The globals hold weak
 * pointers only, so the set lives as long as its callers keep it, and the next Acquire after that
 * builds a new one. Configure therefore has to come before the Acquire it is meant for: services
 * still alive keep the settings they were made with.
 */
#include "game/services/analytics/local_services.h"

#include "engine/core/engine.h"
#include "game/services/analytics/event_log.h"
#include "game/services/analytics/local_analytics_sdk.h"
#include "game/services/analytics/local_attribution_sdk.h"
#include "game/services/analytics/local_remote_config.h"

namespace game {

// Matches whole lower-case words; other text, the empty one included, gives nullopt.
std::optional<FetchOutcome> ParseFetchOutcome(std::string_view text) {
  if (text == "ok") return FetchOutcome::Ok;
  if (text == "throttled") return FetchOutcome::Throttled;
  if (text == "failed") return FetchOutcome::Failed;
  if (text == "pending") return FetchOutcome::Pending;
  return std::nullopt;
}

namespace local_services {
namespace {

LocalServicesSettings settings;
// Held by the controllers; the process's set lives while either of them does.
std::weak_ptr<EventLog> eventLog;
std::weak_ptr<AnalyticsSdk> analytics;
std::weak_ptr<RemoteConfigService> remoteConfig;
std::weak_ptr<AttributionSdk> attribution;

}  // namespace

void Configure(LocalServicesSettings s) { settings = std::move(s); }
const LocalServicesSettings& Settings() { return settings; }
void Reset() { settings = {}; }

AnalyticsBackends Acquire(eng::Engine& engine) {
  // One log per process whoever asks, so its lines are numbered by one counter.
  std::shared_ptr<EventLog> log = eventLog.lock();
  if (!log) {
    // The clock refers to the engine, which must outlive the log; a later Acquire that finds the
    // log alive ignores its own engine.
    log = std::make_shared<EventLog>(settings.dataDir, [&engine] { return engine.GetTime().time; });
    eventLog = log;
  }
  AnalyticsBackends backends{analytics.lock(), remoteConfig.lock(), attribution.lock()};
  // The new service goes into the strong pointer first; assigned to the weak one alone, it would
  // expire at once.
  if (!backends.analytics) analytics = backends.analytics = std::make_shared<LocalAnalyticsSdk>(log, settings.dependencies);
  if (!backends.remoteConfig) {
    const std::filesystem::path server =
        settings.dataDir.empty() ? std::filesystem::path() : settings.dataDir / LocalServicesSettings::kServerFileName;
    remoteConfig = backends.remoteConfig = std::make_shared<LocalRemoteConfig>(server, settings.fetchOutcome);
  }
  if (!backends.attribution) attribution = backends.attribution = std::make_shared<LocalAttributionSdk>(log);
  return backends;
}

}  // namespace local_services
}  // namespace game
