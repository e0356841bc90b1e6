/*
 * Stands in for a mediation library that is addressed by unit id, with no advertisement objects. A
 * test marks a unit in the ready map, the game asks whether it is ready and shows it, and showing
 * clears the mark again. Interstitial, rewarded and app open advertisements share that map and the
 * same two private helpers, while banners and MRECs only leave lines in the record.
 */
#pragma once
// A mediation network whose every answer the test gives: it records each call (one line each),
// reports ready what the test marks ready, and fires nothing by itself; the test fires its
// events. Registers itself as the platform's network while alive.
#include <map>
#include <string>
#include <vector>

#include "engine/platform/ads/mediation_sdk.h"
#include "game/services/ads/ad_networks.h"

namespace testing_support {

class FakeMediationSdk : public eng::ads::MediationSdk {
 public:
  FakeMediationSdk() { game::MediationSdkSlot::Register(this); }
  ~FakeMediationSdk() override { game::MediationSdkSlot::Unregister(this); }

  std::vector<std::string> calls;
  // A unit without an entry counts as not ready.
  std::map<std::string, bool> ready;  // by unit id
  bool consent = false;
  int cmpShown = 0;

  int Count(const std::string& call) const {
    int n = 0;
    for (const std::string& c : calls) n += c == call;
    return n;
  }
  bool Has(const std::string& call) const { return Count(call) > 0; }

  std::string MediationName() const override { return "fakeads"; }
  void SetSdkKey(const std::string& key) override { calls.push_back("key " + key); }
  void Initialize() override { calls.push_back("initialize"); }
  // True from the start, whether or not Initialize has been called.
  bool IsInitialized() const override { return true; }
  bool HasUserConsent() const override { return consent; }
  // Answers inside the call and without an error, so code after it already sees the flow finished.
  // The consent flag is left as the test set it.
  void ShowCmpForExistingUser(std::function<void(std::optional<eng::ads::AdError>)> done) override {
    ++cmpShown;
    if (done) done(std::nullopt);
  }
  // The line does not tell the kind of advertisement: interstitial, rewarded and app open loads
  // all read "load" and the unit, so a test needs different unit ids to tell them apart.
  void LoadInterstitial(const std::string& unit) override { calls.push_back("load " + unit); }
  bool IsInterstitialReady(const std::string& unit) const override { return IsReady(unit); }
  void ShowInterstitial(const std::string& unit, const std::string& placement, const std::string&) override {
    Shown(unit, placement);
  }
  void LoadRewardedAd(const std::string& unit) override { calls.push_back("load " + unit); }
  bool IsRewardedAdReady(const std::string& unit) const override { return IsReady(unit); }
  void ShowRewardedAd(const std::string& unit, const std::string& placement, const std::string&) override {
    Shown(unit, placement);
  }
  void LoadAppOpenAd(const std::string& unit) override { calls.push_back("load " + unit); }
  bool IsAppOpenAdReady(const std::string& unit) const override { return IsReady(unit); }
  void ShowAppOpenAd(const std::string& unit, const std::string& placement) override { Shown(unit, placement); }
  void CreateBanner(const std::string& unit, eng::ads::ViewPosition) override { calls.push_back("create " + unit); }
  void SetBannerWidth(const std::string& unit, float width) override {
    // The fraction is cut off to keep the line easy to match: 320.7 is recorded as 320.
    calls.push_back("width " + unit + " " + std::to_string(static_cast<int>(width)));
  }
  void SetBannerExtraParameter(const std::string& unit, const std::string& key, const std::string& value) override {
    calls.push_back("extra " + unit + " " + key + "=" + value);
  }
  void SetBannerBackgroundColor(const std::string& unit, eng::Color) override { calls.push_back("background " + unit); }
  void ShowBanner(const std::string& unit) override { calls.push_back("show " + unit); }
  void HideBanner(const std::string& unit) override { calls.push_back("hide " + unit); }
  void CreateMRec(const std::string& unit, eng::ads::ViewPosition) override { calls.push_back("create " + unit); }
  void ShowMRec(const std::string& unit) override { calls.push_back("show " + unit); }
  void HideMRec(const std::string& unit) override { calls.push_back("hide " + unit); }
  float BottomViewHeight() const override { return viewHeight; }
  // The height the test wants reported for the bottom view; 0 until it sets one.
  float viewHeight = 0;

 private:
  bool IsReady(const std::string& unit) const {
    // Looks up with find because the method is const, and so that asking never adds an entry to
    // the map.
    auto it = ready.find(unit);
    return it != ready.end() && it->second;
  }
  void Shown(const std::string& unit, const std::string& placement) {
    // Unit "u" with placement "home" gives "show u home"; with an empty placement it gives "show
    // u", the same line a banner's show writes.
    calls.push_back("show " + unit + (placement.empty() ? "" : " " + placement));
    // A show uses the advertisement up, so the unit is not ready until the test marks it again.
    ready[unit] = false;
  }
};

}  // namespace testing_support
