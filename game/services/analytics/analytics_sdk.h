#pragma once
// What the analytics and attribution controllers need of the services behind them: the analytics
// service with its dependency check, its remote-configuration service, and the install-attribution
// service with its ad-revenue module. A vendor's SDK sits behind these; so do the game's own local
// services (local_services.h). Completions arrive on a worker thread.
#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "game/services/analytics/analytics_reporter.h"

namespace game {

enum class DependencyStatus {
  Available,
  UnavailableDisabled,
  UnavailableInvalid,
  UnavailableMissing,
  UnavailablePermission,
  UnavailableUpdateRequired,
  UnavailableUpdating,
  UnavailableOther,
};
const char* DependencyStatusName(DependencyStatus status);

class AnalyticsSdk {
 public:
  virtual ~AnalyticsSdk() = default;
  // Checks (and where it can, fixes) what the service needs; DONE runs on a worker thread.
  virtual void CheckAndFixDependencies(std::function<void(DependencyStatus)> done) = 0;
  virtual void LogEvent(const std::string& name, const EventParams& params) = 0;
  virtual std::string AppOpenEventName() const = 0;
};

// How an asynchronous task of the remote-configuration service ended.
enum class TaskOutcome { Completed, Faulted, Cancelled };

struct LastFetchInfo {
  enum class Status { Success, Failure, Pending };
  enum class FailureReason { None, Invalid, Throttled, Error };
  Status status = Status::Pending;
  FailureReason reason = FailureReason::None;
  std::chrono::system_clock::time_point throttledEnd{};
};

class RemoteConfigService {
 public:
  virtual ~RemoteConfigService() = default;
  virtual void SetDefaultsAsync(const std::map<std::string, std::int64_t>& defaults) = 0;
  // DONE runs on a worker thread.
  virtual void FetchAsync(std::chrono::seconds cacheExpiration, std::function<void(TaskOutcome)> done) = 0;
  virtual LastFetchInfo Info() const = 0;
  virtual void FetchAndActivateAsync() = 0;
  // The key's current value: fetched and activated, else its default; nothing when neither exists.
  virtual std::optional<std::int64_t> GetLong(const std::string& key) const = 0;
};

class AttributionSdk {
 public:
  virtual ~AttributionSdk() = default;
  virtual void SendEvent(const std::string& name, const AttributionValues& values) = 0;
  virtual void StartAdRevenue() = 0;
  virtual void LogAdRevenue(const AdRevenueReport& report) = 0;
};

// The services one process reports to, shared by the analytics and attribution controllers.
struct AnalyticsBackends {
  std::shared_ptr<AnalyticsSdk> analytics;
  std::shared_ptr<RemoteConfigService> remoteConfig;
  std::shared_ptr<AttributionSdk> attribution;
};

}  // namespace game
