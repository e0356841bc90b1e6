/*
 * Plays the advertisement library inside one process, so a test can step through load, answer and
 * show in the order it picks. The game reaches it through the slot it registers in; its requests
 * add lines to the call record, and load callbacks wait in queues by kind of advertisement. Fill,
 * Fail and FillNative take the oldest entry of a queue and run it, and FinishInit does the same
 * for initialization. Banners have no callback here, only a state for each view.
 */
#pragma once
// A direct advertisement network whose every answer the test gives: it records each call (one
// line each) and keeps every load's callback until the test answers it; loaded full-screen
// advertisements record their shows and fire their events when the test says. Registers itself
// as the platform's direct network while alive.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/ads/direct_sdk.h"
#include "engine/platform/ads/local_direct_ads.h"
#include "game/services/ads/ad_networks.h"

namespace testing_support {

class FakeDirectAd : public eng::ads::DirectFullscreenAd {
 public:
  bool canShow = true;
  int shows = 0;
  bool destroyed = false;
  // Once destroyed, the advertisement refuses to show even while canShow is still true.
  bool CanShowAd() const override { return canShow && !destroyed; }
  void Show() override { ++shows; }
  void Destroy() override { destroyed = true; }
  std::string ResponseInfo() const override { return "{fake}"; }
};

class FakeDirectSdk : public eng::ads::DirectSdk {
 public:
  FakeDirectSdk() { game::DirectSdkSlot::Register(this); }
  ~FakeDirectSdk() override { game::DirectSdkSlot::Unregister(this); }

  std::vector<std::string> calls;
  bool canRequestAds = true;
  std::function<void()> initDone;
  // Unanswered loads, oldest first. A test picks the kind it answers by passing one of these to
  // Fill or Fail.
  std::vector<FullscreenLoaded> aoaLoads, interLoads;
  struct NativeLoad {
    std::function<void(std::shared_ptr<eng::ads::DirectNativeAd>)> loaded;
    std::function<void(eng::ads::AdError)> failed;
  };
  std::vector<NativeLoad> nativeLoads;
  std::map<eng::ads::BannerViewId, std::string> views;  // live views: "shown" or "hidden"
  std::map<eng::ads::BannerViewId, eng::ads::AdRequest> viewRequests;

  int Count(const std::string& call) const {
    int n = 0;
    // The whole line must match: after "load aoa X", counting "load aoa" gives 0.
    for (const std::string& c : calls) n += c == call;
    return n;
  }
  bool Has(const std::string& call) const { return Count(call) > 0; }

  void Initialize(std::function<void()> done) override {
    calls.push_back("initialize");
    initDone = std::move(done);
  }
  void FinishInit() {
    // The callback is emptied before it runs, so a second FinishInit does nothing, and a callback
    // that initializes again can store a new one.
    if (initDone) std::exchange(initDone, nullptr)();
  }
  bool CanRequestAds() const override { return canRequestAds; }

  eng::ads::BannerViewId CreateBannerView(const std::string& unit) override {
    calls.push_back("create banner " + unit);
    // A view stays "created" until its first load, show or hide.
    views[nextView_] = "created";
    return nextView_++;
  }
  void LoadBannerView(eng::ads::BannerViewId view, const eng::ads::AdRequest& request) override {
    const auto extra = request.extras.find("collapsible");
    // With the extra set to "bottom" the line is "load banner collapsible=bottom"; without it,
    // plain "load banner". The view is not named in the line.
    calls.push_back("load banner" + (extra == request.extras.end() ? std::string() : " collapsible=" + extra->second));
    // Loading puts the view on screen at once, even one that was hidden before.
    views[view] = "shown";
    viewRequests[view] = request;
  }
  // Adds no line to the calls, unlike hiding; a test sees it in the views map.
  void ShowBannerView(eng::ads::BannerViewId view) override { views[view] = "shown"; }
  void HideBannerView(eng::ads::BannerViewId view) override {
    calls.push_back("hide banner");
    views[view] = "hidden";
  }
  void DestroyBannerView(eng::ads::BannerViewId view) override {
    calls.push_back("destroy banner");
    // Only the state goes; the view's last request stays readable in viewRequests.
    views.erase(view);
  }

  void LoadAppOpenAd(const std::string& unit, const eng::ads::AdRequest&, FullscreenLoaded done) override {
    calls.push_back("load aoa " + unit);
    aoaLoads.push_back(std::move(done));
  }
  void LoadInterstitialAd(const std::string& unit, const eng::ads::AdRequest&, FullscreenLoaded done) override {
    calls.push_back("load inter " + unit);
    interLoads.push_back(std::move(done));
  }
  void LoadNativeAd(const std::string& unit, const eng::ads::AdRequest&,
                    std::function<void(std::shared_ptr<eng::ads::DirectNativeAd>)> loaded,
                    std::function<void(eng::ads::AdError)> failed) override {
    calls.push_back("load native " + unit);
    nativeLoads.push_back({std::move(loaded), std::move(failed)});
  }

  // Answers the oldest load waiting in LOADS with a new advertisement (returned), or with ERROR.
  std::shared_ptr<FakeDirectAd> Fill(std::vector<FullscreenLoaded>& loads) {
    auto ad = std::make_shared<FakeDirectAd>();
    // Take removes the entry before the callback runs, so a callback that asks for another load
    // can append to the same queue. The queue must not be empty.
    Take(loads)(ad, std::nullopt);
    return ad;
  }
  void Fail(std::vector<FullscreenLoaded>& loads, const std::string& message = "No fill") {
    Take(loads)(nullptr, eng::ads::AdError{message});
  }
  std::shared_ptr<eng::ads::HouseNativeAd> FillNative(const std::string& headline = "Headline",
                                                      std::vector<eng::ads::NativeTexture> textures = {{"ad_native_cake", 1200, 627}}) {
    auto ad = std::make_shared<eng::ads::HouseNativeAd>(headline, std::move(textures));
    // Moved out and erased first, so a callback that starts a new native load cannot disturb this
    // one. At least one load must be waiting.
    NativeLoad load = std::move(nativeLoads.front());
    nativeLoads.erase(nativeLoads.begin());
    load.loaded(ad);
    return ad;
  }

 private:
  static FullscreenLoaded Take(std::vector<FullscreenLoaded>& loads) {
    FullscreenLoaded done = std::move(loads.front());
    loads.erase(loads.begin());
    return done;
  }
  eng::ads::BannerViewId nextView_ = 1;
};

}  // namespace testing_support
