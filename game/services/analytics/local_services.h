#pragma once
// The game's own analytics, remote-configuration and attribution services, used where no vendor
// SDK is built in: every event goes to the data folder's event log (event_log.h), the dependency
// check and the fetch run on worker threads, and DATA/remote_config.json plays the server. One set
// serves the process, shared by the two controllers while either holds it.
#include <filesystem>
#include <optional>
#include <string_view>

#include "game/services/analytics/analytics_sdk.h"

namespace eng {
class Engine;
}

namespace game {

// How the local server answers a fetch.
enum class FetchOutcome { Ok, Throttled, Failed, Pending };
std::optional<FetchOutcome> ParseFetchOutcome(std::string_view text);

struct LocalServicesSettings {
  static constexpr char kServerFileName[] = "remote_config.json";
  std::filesystem::path dataDir;  // empty: events are not kept and the server has no values
  FetchOutcome fetchOutcome = FetchOutcome::Ok;
  DependencyStatus dependencies = DependencyStatus::Available;
};

namespace local_services {
// For the services made from now on (the app sets them at launch, tests per launch).
void Configure(LocalServicesSettings settings);
const LocalServicesSettings& Settings();
// Back to the settings of a fresh process.
void Reset();
// The process's services, made on first use with ENGINE's game clock.
AnalyticsBackends Acquire(eng::Engine& engine);
}  // namespace local_services

}  // namespace game
