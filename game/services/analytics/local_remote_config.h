#pragma once
// The local remote-configuration service. DATA/remote_config.json plays the server (an object of
// keys with integer values); the outcome it was set up with decides how a fetch ends, so a run can
// try a throttled, failed or pending fetch. Its values are in force once activated. Called from
// the main thread only; only completions come from a worker thread.
#include <filesystem>
#include <map>

#include "game/services/analytics/analytics_sdk.h"
#include "game/services/analytics/local_services.h"
#include "game/services/analytics/worker_threads.h"

namespace game {

class LocalRemoteConfig : public RemoteConfigService {
 public:
  // How long a throttled fetch says the throttle lasts.
  static constexpr std::chrono::hours kThrottle{1};

  // An empty SERVER_FILE is a server without values.
  LocalRemoteConfig(std::filesystem::path serverFile, FetchOutcome outcome)
      : serverFile_(std::move(serverFile)), outcome_(outcome) {}
  void SetDefaultsAsync(const std::map<std::string, std::int64_t>& defaults) override;
  void FetchAsync(std::chrono::seconds cacheExpiration, std::function<void(TaskOutcome)> done) override;
  LastFetchInfo Info() const override;
  void FetchAndActivateAsync() override;
  std::optional<std::int64_t> GetLong(const std::string& key) const override;

 private:
  TaskOutcome Fetch();

  const std::filesystem::path serverFile_;
  const FetchOutcome outcome_;
  std::map<std::string, std::int64_t> defaults_, fetched_, active_;
  LastFetchInfo info_;
  WorkerThreads workers_;  // last: joined before the rest goes
};

}  // namespace game
