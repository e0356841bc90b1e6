#pragma once
// The local analytics service: events go to the event log's "analytics" lines; the dependency
// check reports the status it was set up with, from a worker thread as a vendor's does.
#include <memory>

#include "game/services/analytics/analytics_sdk.h"
#include "game/services/analytics/event_log.h"
#include "game/services/analytics/worker_threads.h"

namespace game {

class LocalAnalyticsSdk : public AnalyticsSdk {
 public:
  LocalAnalyticsSdk(std::shared_ptr<EventLog> log, DependencyStatus dependencies)
      : log_(std::move(log)), dependencies_(dependencies) {}
  void CheckAndFixDependencies(std::function<void(DependencyStatus)> done) override;
  void LogEvent(const std::string& name, const EventParams& params) override;
  std::string AppOpenEventName() const override { return "app_open"; }

 private:
  std::shared_ptr<EventLog> log_;
  DependencyStatus dependencies_;
  WorkerThreads workers_;  // last: joined before the rest goes
};

}  // namespace game
