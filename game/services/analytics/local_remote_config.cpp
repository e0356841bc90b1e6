/*
 * Values pass through three maps: a successful fetch replaces fetched_, activation copies that
 * into active_, and a lookup tries active_ before defaults_. The fetch works on the calling thread
 * and only its completion runs on a worker, so the maps carry no lock.
 */
#include "game/services/analytics/local_remote_config.h"

#include <fstream>
#include <sstream>

#include "engine/core/log.h"
#include "game/services/analytics/remote_config_values.h"

namespace game {

void LocalRemoteConfig::SetDefaultsAsync(const std::map<std::string, std::int64_t>& defaults) { defaults_ = defaults; }

// The server's answer is a small local file, read at once; the completion comes from a worker
// thread, as a vendor's does.
void LocalRemoteConfig::FetchAsync(std::chrono::seconds, std::function<void(TaskOutcome)> done) {
  // Fetch() is evaluated while the task is being built, so Info() already describes this fetch by
  // the time done runs.
  workers_.Run([outcome = Fetch(), done = std::move(done)] { done(outcome); });
}

TaskOutcome LocalRemoteConfig::Fetch() {
  using Status = LastFetchInfo::Status;
  using Reason = LastFetchInfo::FailureReason;
  LastFetchInfo info;
  std::map<std::string, std::int64_t> values;
  TaskOutcome outcome = TaskOutcome::Completed;
  switch (outcome_) {
    case FetchOutcome::Throttled:
      info = {Status::Failure, Reason::Throttled, std::chrono::system_clock::now() + kThrottle};
      outcome = TaskOutcome::Faulted;
      break;
    case FetchOutcome::Failed:
      info = {Status::Failure, Reason::Error, {}};
      outcome = TaskOutcome::Faulted;
      break;
    // The task counts as completed here although no values came, so a caller has to read Info()
    // besides the outcome.
    case FetchOutcome::Pending:
      info = {Status::Pending, Reason::None, {}};
      break;
    case FetchOutcome::Ok: {
      info = {Status::Success, Reason::None, {}};
      std::ifstream in(serverFile_, std::ios::binary);
      // Leaving here keeps the status Success with an empty map, which then replaces earlier
      // fetched values.
      if (serverFile_.empty() || !in) break;  // a server without values
      std::ostringstream text;
      text << in.rdbuf();
      std::string errors;
      if (auto parsed = remote_config::ParseServerValues(text.str(), errors)) {
        values = std::move(*parsed);
        if (!errors.empty()) eng::log::Error("{}: {}", serverFile_.string(), errors);
      } else {
        eng::log::Error("{}: {}", serverFile_.string(), errors);
        info = {Status::Failure, Reason::Error, {}};
        outcome = TaskOutcome::Faulted;
      }
      break;
    }
  }
  info_ = info;
  // A failed or pending fetch keeps the values of the last successful one.
  if (info.status == Status::Success) fetched_ = std::move(values);
  return outcome;
}

LastFetchInfo LocalRemoteConfig::Info() const { return info_; }

// Starts no fetch. The whole map is replaced, so a key the server dropped falls back to its
// default.
void LocalRemoteConfig::FetchAndActivateAsync() { active_ = fetched_; }

std::optional<std::int64_t> LocalRemoteConfig::GetLong(const std::string& key) const {
  if (auto it = active_.find(key); it != active_.end()) return it->second;
  if (auto it = defaults_.find(key); it != defaults_.end()) return it->second;
  return std::nullopt;
}

}  // namespace game
