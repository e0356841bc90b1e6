/*
 * Sends game events to the analytics backend and delivers remotely configured advertisement tuning
 * to listeners. Init starts a dependency check; a good answer starts a fetch, and a successful
 * fetch leads to activation and, one Update later, to GetData. The backend callbacks write only to
 * the atomics in handover_, and Update collects them through Take, so the controller's own state
 * changes on a frame the engine chooses. The other Log methods build parameters and end in
 * LogEvent.
 */
#include "game/services/analytics/analytics_controller.h"

#include <chrono>
#include <thread>

#include <fmt/chrono.h>

#include "engine/core/engine.h"

#include "engine/core/log.h"
#include "engine/scene/component_registry.h"
#include "game/services/analytics/event_names.h"
#include "game/services/analytics/local_services.h"
#include "game/services/analytics/remote_config_values.h"

namespace game {

ENG_REGISTER_COMPONENT(AnalyticsController);

void AnalyticsController::OnSingletonAwake() {
  // The backends come first, because whoever finds the controller through the Analytics slot may
  // log at once.
  backends_ = local_services::Acquire(GetEngine());
  Analytics::Register(this);
}

void AnalyticsController::OnDestroy() {
  Analytics::Unregister(this);
  Singleton::OnDestroy();
}

void AnalyticsController::Init() {
  // Makes repeated calls harmless: the check and the fetch that follows it are started once.
  if (started_) return;
  started_ = true;
  // Registered before anything is fetched, so the keys read as their defaults whatever a fetch does.
  backends_.remoteConfig->SetDefaultsAsync(remote_config::Defaults());
  // The callback captures handover_ and not this, so it touches no field of the controller itself.
  backends_.analytics->CheckAndFixDependencies([handover = handover_](DependencyStatus status) {
    handover->dependencyStatus.store(status);
    // The status is stored before the flag, and the flag with release order. Take reads the flag
    // with acquire order, so once it sees true the matching status is visible too.
    handover->dependenciesChecked.store(true, std::memory_order_release);
  });
}

void AnalyticsController::Update() {
  // Tested before the answers are taken, so a fetch completed in this Update has its values read
  // in the next one, after activation has been requested.
  if (fetchDone) {
    GetData();
    fetchDone = false;
  }
  // The frame that takes an answer in is the engine's to decide (a played-back run takes it on
  // the frame its recording did).
  if (Take("analytics dependencies", handover_->dependenciesChecked)) OnDependenciesChecked(handover_->dependencyStatus.load());
  if (Take("remote configuration fetch", handover_->fetchFinished)) FetchComplete(handover_->fetchOutcome.load());
}

// Returns true once per answer. The engine is told whether the answer has arrived and is given a
// way to wait for it, and it decides whether this frame takes it.
bool AnalyticsController::Take(std::string_view what, std::atomic<bool>& answered) {
  auto wait = [&answered] {
    // The services answer within milliseconds; a minute without one is an answer that never comes.
    const auto until = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    while (!answered.load(std::memory_order_acquire)) {
      if (std::chrono::steady_clock::now() > until) return false;
      // Sleeps between looks so that waiting does not occupy a core; at 200 microseconds an answer
      // is noticed soon after it arrives.
      std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    return true;
  };
  if (!GetEngine().TakeCompletion(what, answered.load(std::memory_order_acquire), wait)) return false;
  // Lowered after the answer is accepted, so it is handled once and a later fetch can raise the
  // flag again.
  answered.store(false, std::memory_order_release);
  return true;
}

void AnalyticsController::OnDependenciesChecked(DependencyStatus status) {
  dependencyStatus = status;
  if (status != DependencyStatus::Available) {
    eng::log::Error("Could not resolve all analytics dependencies: {}", DependencyStatusName(status));
    // Without its dependencies neither the app-open event nor the fetch is started, and listeners
    // keep the values they have.
    return;
  }
  backends_.analytics->LogEvent(backends_.analytics->AppOpenEventName(), {});
  FetchDataAsync();
}

void AnalyticsController::FetchDataAsync() {
  eng::log::Info("Fetching data...");
  backends_.remoteConfig->FetchAsync(std::chrono::seconds(0), [handover = handover_](TaskOutcome outcome) {
    handover->fetchOutcome.store(outcome);
    handover->fetchFinished.store(true, std::memory_order_release);
  });
}

void AnalyticsController::FetchComplete(TaskOutcome fetchTask) {
  if (fetchTask == TaskOutcome::Cancelled) eng::log::Info("Fetch canceled.");
  else if (fetchTask == TaskOutcome::Faulted) eng::log::Info("Fetch encountered an error.");
  else eng::log::Info("Fetch completed successfully!");
  // The outcome passed in only chooses the log line above; what happens next depends on the status
  // the remote configuration reports here.
  const LastFetchInfo info = backends_.remoteConfig->Info();
  using Status = LastFetchInfo::Status;
  using Reason = LastFetchInfo::FailureReason;
  switch (info.status) {
    case Status::Success:
      backends_.remoteConfig->FetchAndActivateAsync();
      // Makes the next Update call GetData. The failure and pending cases leave it alone, so no
      // listener is called for them.
      fetchDone = true;
      eng::log::Info("Call fetch done");
      break;
    case Status::Failure:
      if (info.reason == Reason::Throttled)
        eng::log::Info("Fetch throttled until {:%Y-%m-%d %H:%M:%S} UTC",
                       std::chrono::floor<std::chrono::seconds>(info.throttledEnd));
      else if (info.reason == Reason::Error)
        eng::log::Info("Fetch failed for unknown reason");
      break;
    case Status::Pending:
      eng::log::Info("Latest Fetch call still pending.");
      break;
  }
}

void AnalyticsController::GetData() {
  const AdTuning tuning = remote_config::ReadAdTuning(*backends_.remoteConfig);
  eng::log::Info("Remote configuration: {} {}, {} {}", remote_config::kInterAdsInterval,
                 tuning.interAdsInterval ? fmt::format("{}", *tuning.interAdsInterval) : "refused",
                 remote_config::kCollapAdsLevels,
                 tuning.collapAdsLevels ? fmt::format("{}", *tuning.collapAdsLevels) : "refused");
  // Listeners are called even when a value was refused, so each has to test the optional it uses,
  // as MediationAdsController does with interAdsInterval.
  for (const auto& listener : tuningListeners_) listener(tuning);
}

// Values already read are not replayed: a listener added after GetData hears nothing until it runs
// again. Register before Init to be sure of the first set.
void AnalyticsController::AddAdTuningListener(std::function<void(const AdTuning&)> listener) {
  tuningListeners_.push_back(std::move(listener));
}

// ---- Logging ------------------------------------------------------------------------------------

void AnalyticsController::LogEvent(const std::string& name, const EventParams& params) {
  backends_.analytics->LogEvent(name, params);
}

void AnalyticsController::LogLevelStart(int level) {
  LogEvent(event_name::kLevelStart, {{event_param::kLevel, event_name::Nnn(level)}});
}

// The third argument is accepted but not sent. The same parameters go out twice, under the general
// event and under one named for the level.
void AnalyticsController::LogLevelComplete(int level, std::int64_t playtime, std::int64_t) {
  eng::log::Info("Analytics: level {} complete", level);
  const EventParams params{{event_param::kLevel, event_name::Nnn(level)}, {event_param::kTimePlayed, playtime}};
  LogEvent(event_name::kLevelComplete, params);
  LogEvent(event_name::CompleteLevel(level), params);
}

// The two events differ: the general one carries the number of attempts, the one named for the
// level carries the time played.
void AnalyticsController::LogLevelFail(int level, std::int64_t playtime, std::int64_t numAttempts) {
  const std::string nnn = event_name::Nnn(level);
  LogEvent(event_name::kLevelFail, {{event_param::kLevel, nnn}, {event_param::kFailCount, numAttempts}});
  LogEvent(event_name::FailLevel(level), {{event_param::kLevel, nnn}, {event_param::kTimePlayed, playtime}});
}

// Sends only the event named for the level, with no general counterpart, so the level is carried
// by the name and not by a parameter.
void AnalyticsController::LogLevelSkip(int level, std::int64_t playtime, std::int64_t numAttempts) {
  LogEvent(event_name::Skip(level), {{event_param::kPlaytime, playtime}, {event_param::kAttempts, numAttempts}});
}

void AnalyticsController::LogUnlock(const std::string& name, int level) { LogEvent(event_name::Unlock(name, level), {}); }

void AnalyticsController::LogCustomEvent(const std::string& name, const std::string& param, const std::string& value) {
  LogEvent(name, {{param, value}});
}

void AnalyticsController::LogEarnCurrency(const std::string& currencyName, std::int64_t value, const std::string& source) {
  LogEvent(event_name::kEarnVirtualCurrency,
           {{event_param::kVirtualCurrencyName, currencyName}, {event_param::kValue, value}, {event_param::kSource, source}});
}

void AnalyticsController::LogSpendCurrency(const std::string& currencyName, std::int64_t value,
                                           const std::string& itemName) {
  LogEvent(event_name::kSpendVirtualCurrency, {{event_param::kVirtualCurrencyName, currencyName},
                                                {event_param::kValue, value},
                                                {event_param::kItemName, itemName}});
}

}  // namespace game
