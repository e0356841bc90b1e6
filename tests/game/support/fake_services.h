#pragma once
// Recording stand-ins for the services the game core calls: screens, advertisement networks,
// analytics and attribution. Each registers itself while alive and writes one line per call.
#include <functional>
#include <string>
#include <vector>

#include "game/core/stage_screens.h"
#include "game/presentation/sound_effects.h"
#include "game/services/ads/ad_networks.h"
#include "game/services/analytics/analytics_reporter.h"

namespace testing_support {

struct CallLog {
  std::vector<std::string> calls;
  void Add(std::string c) { calls.push_back(std::move(c)); }
  bool Has(const std::string& c) const;
  int Count(const std::string& c) const;
  void Clear() { calls.clear(); }
};

class FakeScreens : public game::StageScreens {
 public:
  explicit FakeScreens(CallLog& log) : log_(log) { game::Screens::Register(this); }
  ~FakeScreens() override { game::Screens::Unregister(this); }
  // The two answers of the last rating request, kept until the test runs one as the player would.
  std::function<void()> rateClose, ratePositive;

  void SwitchStageUI(bool coverFade) override { log_.Add(std::string("SwitchStageUI ") + (coverFade ? "fade" : "cut")); }
  void ShowInGameUI(int level) override { log_.Add("ShowInGameUI " + std::to_string(level)); }
  void ShowGameEnd(bool win) override { log_.Add(std::string("ShowGameEnd ") + (win ? "win" : "lose")); }
  void ShowConfetti() override { log_.Add("ShowConfetti"); }
  void ClearResultScreen() override { log_.Add("ClearResultScreen"); }
  void ShowLevelBreak(std::function<void()> callback, float, float, bool hideCover) override {
    log_.Add(std::string("ShowLevelBreak ") + (hideCover ? "hidden" : "kept"));
    // The break takes no time: the callback runs before this method returns, after the line is
    // logged, so whatever it triggers comes later in the log. It must not be empty, since calling
    // an empty std::function throws.
    callback();
  }
  void ShowRateUs(std::function<void()> onClose, std::function<void()> onPositive) override {
    log_.Add("ShowRateUs");
    rateClose = std::move(onClose);
    ratePositive = std::move(onPositive);
  }
  void ShowLevelSelector() override { log_.Add("ShowLevelSelector"); }
  void HideLevelSelector() override { log_.Add("HideLevelSelector"); }
  void ShowSpecialLevelSelector() override { log_.Add("ShowSpecialLevelSelector"); }
  void HideSpecialLevelSelector() override { log_.Add("HideSpecialLevelSelector"); }

 private:
  CallLog& log_;
};

class FakeMediation : public game::MediationAdNetwork {
 public:
  explicit FakeMediation(CallLog& log) : log_(log) { game::MediationAds::Register(this); }
  ~FakeMediation() override { game::MediationAds::Unregister(this); }
  bool grantRewards = true;  // as if every video were watched to its end
  bool aoaAvailable = false;

  void ShowBanner() override { log_.Add("mediation ShowBanner"); }
  void HideBanner() override { log_.Add("mediation HideBanner"); }
  void ShowMREC() override { log_.Add("mediation ShowMREC"); }
  void ShowInter() override { log_.Add("mediation ShowInter"); }
  void ShowRewarded(std::function<void()> reward, const std::string& placement) override {
    log_.Add("mediation ShowRewarded " + placement);
    // With grantRewards off, the request is still logged but the reward never comes, as when a
    // player leaves the video early.
    if (grantRewards && reward) reward();
  }
  void LoadAndShowCmpFlow() override { log_.Add("mediation LoadAndShowCmpFlow"); }
  // Reports only whether an advertisement was available. The close callback is dropped, so nothing
  // here tells the caller of a closing; FakeDirect is the one that keeps it.
  bool ShowAOA(std::function<void()>) override {
    log_.Add("mediation ShowAOA");
    return aoaAvailable;
  }

 private:
  CallLog& log_;
};

class FakeDirect : public game::DirectAdNetwork {
 public:
  explicit FakeDirect(CallLog& log) : log_(log) { game::DirectAds::Register(this); }
  ~FakeDirect() override { game::DirectAds::Unregister(this); }
  bool aoaAvailable = false;
  bool showingAoa = false;
  std::function<void()> aoaClose;

  // Changed by the test alone; ShowInterstitialAd logs its call and leaves this as it is.
  bool showingInter = false;

  void LoadBannerAd(bool collapsible) override { log_.Add(std::string("direct LoadBannerAd ") + (collapsible ? "collapsible" : "plain")); }
  void HideBanner() override { log_.Add("direct HideBanner"); }
  bool IsShowingInterstitialAd() const override { return showingInter; }
  bool ShowAOAAdIfAvailable(std::function<void()> onClose) override {
    // Logged before the availability check, so the line proves an attempt, not a show.
    log_.Add("direct ShowAOA");
    if (!aoaAvailable) return false;
    showingAoa = true;
    // Stored only when the show succeeds. The advertisement then counts as showing until the test
    // calls CloseAoa.
    aoaClose = std::move(onClose);
    return true;
  }
  bool IsShowingAppOpenAd() const override { return showingAoa; }
  void ShowInterstitialAd() override { log_.Add("direct ShowInterstitialAd"); }
  void PreloadNative(const std::string& slot) override { log_.Add("direct PreloadNative " + slot); }
  void CloseAoa() {
    // Cleared before the callback, so code run by it already sees the advertisement gone.
    showingAoa = false;
    if (aoaClose) aoaClose();
  }

 private:
  CallLog& log_;
};

class FakeAnalytics : public game::AnalyticsReporter {
 public:
  explicit FakeAnalytics(CallLog& log) : log_(log) { game::Analytics::Register(this); }
  ~FakeAnalytics() override { game::Analytics::Unregister(this); }
  void Init() override { log_.Add("analytics Init"); }
  void AddAdTuningListener(std::function<void(const game::AdTuning&)> listener) override {
    // Kept without a log line; a test delivers a tuning by calling the stored listeners itself.
    tuningListeners.push_back(std::move(listener));
  }
  std::vector<std::function<void(const game::AdTuning&)>> tuningListeners;
  void LogLevelStart(int level) override { log_.Add("level_start " + std::to_string(level)); }
  // The first of the two long numbers is left out of the line, so tests need not predict it: level
  // 3 with 2 attempts gives "level_complete 3 attempts 2". Fail and skip follow the same pattern.
  void LogLevelComplete(int level, std::int64_t, std::int64_t attempts) override {
    log_.Add("level_complete " + std::to_string(level) + " attempts " + std::to_string(attempts));
  }
  void LogLevelFail(int level, std::int64_t, std::int64_t attempts) override {
    log_.Add("level_fail " + std::to_string(level) + " attempts " + std::to_string(attempts));
  }
  void LogLevelSkip(int level, std::int64_t, std::int64_t attempts) override {
    log_.Add("level_skip " + std::to_string(level) + " attempts " + std::to_string(attempts));
  }
  void LogCustomEvent(const std::string& name, const std::string& param, const std::string& value) override {
    // An empty parameter name drops the value as well, leaving just "event" and the name.
    log_.Add("event " + name + (param.empty() ? "" : " " + param + "=" + value));
  }
  void LogEarnCurrency(const std::string& currency, std::int64_t value, const std::string& source) override {
    log_.Add("earn " + currency + " " + std::to_string(value) + " " + source);
  }
  void LogSpendCurrency(const std::string& currency, std::int64_t value, const std::string& item) override {
    log_.Add("spend " + currency + " " + std::to_string(value) + " " + item);
  }
  // Name and level are joined without a space: "hat" and 5 give "unlock hat5".
  void LogUnlock(const std::string& name, int level) override { log_.Add("unlock " + name + std::to_string(level)); }
  void LogEvent(const std::string& name, const game::EventParams& params) override {
    // The line carries only the number of parameters; a test that needs their contents reads the
    // events vector.
    log_.Add("event " + name + " (" + std::to_string(params.size()) + " parameters)");
    events.push_back({name, params});
  }
  std::vector<std::pair<std::string, game::EventParams>> events;

 private:
  CallLog& log_;
};

class FakeAttribution : public game::AttributionReporter {
 public:
  explicit FakeAttribution(CallLog& log) : log_(log) { game::Attribution::Register(this); }
  ~FakeAttribution() override { game::Attribution::Unregister(this); }
  void Init() override { log_.Add("attribution Init"); }
  void LogEvent(const std::string& eventName) override { log_.Add("af " + eventName); }
  void LogCustomEvent(const std::string& eventName, const std::string& paramName, const std::string& value) override {
    log_.Add("af " + eventName + " " + paramName + "=" + value);
  }
  void LogCustomEvent(const std::string& eventName, const game::AttributionValues& values) override {
    // Gives only the number of values, and unlike the analytics events their contents are not
    // kept.
    log_.Add("af " + eventName + " (" + std::to_string(values.size()) + " values)");
  }
  void LogAdRevenue(const game::AdRevenueReport& report) override {
    log_.Add("af revenue " + report.network);
    // The log line names just the network, so the full report is kept here for checks on its other
    // fields.
    revenues.push_back(report);
  }
  std::vector<game::AdRevenueReport> revenues;

 private:
  CallLog& log_;
};

}  // namespace testing_support
