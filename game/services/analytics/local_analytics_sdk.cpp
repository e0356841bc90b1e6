/*
 * Hands each event to the shared log on the calling thread; the dependency status is copied into a
 * worker's task.
 */
#include "game/services/analytics/local_analytics_sdk.h"

namespace game {

void LocalAnalyticsSdk::CheckAndFixDependencies(std::function<void(DependencyStatus)> done) {
  workers_.Run([done = std::move(done), status = dependencies_] { done(status); });
}

void LocalAnalyticsSdk::LogEvent(const std::string& name, const EventParams& params) {
  log_->Write(EventSink::Analytics, name, params);
}

}  // namespace game
