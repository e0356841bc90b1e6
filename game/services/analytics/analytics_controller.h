#pragma once
// The game's analytics: every logging operation, the start-up dependency check with the app-open
// event, and the remote configuration that tunes the advertisements. It lives on the persistent
// services object for the whole process and is the registered Analytics service; the mediation
// controller starts it (Init) at its own start. The services
// behind it answer on worker threads; their completions only store what they report and raise an
// atomic flag, and everything else happens here, on the main thread, at the next frame.
#include <atomic>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "game/core/singleton.h"
#include "game/services/analytics/analytics_reporter.h"
#include "game/services/analytics/analytics_sdk.h"

namespace game {

class AnalyticsController : public Singleton<AnalyticsController>, public AnalyticsReporter {
  ENG_COMPONENT(AnalyticsController)
 public:
  DependencyStatus dependencyStatus = DependencyStatus::UnavailableOther;
  bool fetchDone = false;  // a fetch succeeded: its values are read at the next frame

  void Update() override;
  void OnDestroy() override;

  void Init() override;
  void AddAdTuningListener(std::function<void(const AdTuning&)> listener) override;
  void LogLevelStart(int level) override;
  void LogLevelComplete(int level, std::int64_t playtime, std::int64_t numAttempts) override;
  void LogLevelFail(int level, std::int64_t playtime, std::int64_t numAttempts) override;
  void LogLevelSkip(int level, std::int64_t playtime, std::int64_t numAttempts) override;
  void LogUnlock(const std::string& name, int level) override;
  void LogCustomEvent(const std::string& name, const std::string& param, const std::string& value) override;
  void LogEarnCurrency(const std::string& currencyName, std::int64_t value, const std::string& source) override;
  void LogSpendCurrency(const std::string& currencyName, std::int64_t value, const std::string& itemName) override;
  void LogEvent(const std::string& name, const EventParams& params) override;

  // The remote-configuration steps.
  void FetchDataAsync();
  void FetchComplete(TaskOutcome fetchTask);
  void GetData();

 protected:
  void OnSingletonAwake() override;

 private:
  // What the worker threads hand over. Shared with their completions, which may outlive this.
  struct Handover {
    std::atomic<DependencyStatus> dependencyStatus{DependencyStatus::UnavailableOther};
    std::atomic<bool> dependenciesChecked{false};
    std::atomic<TaskOutcome> fetchOutcome{TaskOutcome::Cancelled};
    std::atomic<bool> fetchFinished{false};
  };
  void OnDependenciesChecked(DependencyStatus status);
  // Takes in an answer the flag ANSWERED says has come, on the frame the engine decides.
  bool Take(std::string_view what, std::atomic<bool>& answered);

  AnalyticsBackends backends_;
  std::shared_ptr<Handover> handover_ = std::make_shared<Handover>();
  std::vector<std::function<void(const AdTuning&)>> tuningListeners_;
  bool started_ = false;
};

}  // namespace game
