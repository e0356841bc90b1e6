// The direct advertisement controller's rules against a network whose answers each test gives:
// what it loads at start and only with consent, the one banner view, app-open advertisements (the
// refusals beside full-screen advertisements of either network, the close action, failed loads
// and shows, the age limit), the standby interstitial and the native slots.
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/storage/prefs.h"
#include "game/core/global_controller.h"
#include "game/core/pref_keys.h"
#include "game/services/ads/ad_placements.h"
#include "game/services/ads/direct_ads_controller.h"
#include "game/services/ads/mediation_ads_controller.h"
#include "game/services/ads/native_ads_object.h"
#include "tests/game/support/fake_direct_sdk.h"
#include "tests/game/support/fake_mediation_sdk.h"
#include "tests/game/support/fake_services.h"
#include "tests/game/support/game_test.h"
#include "tests/support/test_engine.h"

namespace {

using game::DirectAdsController;
using game::GlobalController;
using testing_support::FakeDirectAd;

// The fakes record each request and hold its callbacks until a test answers, so loads, failures
// and closings happen exactly when the test says. Two times are in play: an advertisement's age
// follows the now member, while the gap after a full-screen advertisement follows engine time from
// RunFor.
class DirectAdsTest : public testing_support::GameTest {
 protected:
  // The controller on the services object, started, with the network initialised.
  DirectAdsController& Start(const std::string& region = "US") {
    // The region is set before the controller exists, because its start decides from it whether
    // app-open advertisements are enabled.
    GlobalController::SetRegionOverride(region);
    eng::GameObject* services = engine->CreateObject("Services");
    ads = services->AddComponent<DirectAdsController>();
    // These identifiers come back as the last word of the recorded calls, so "load inter inter" is
    // the interstitial format with this unit.
    ads->aoa_unit_id = "aoa";
    ads->inter_unit_id = "inter";
    ads->collap_ad_unit_id = "banner";
    ads->native_unit_id = "native";
    ads->clock = [this] { return now; };
    // The step runs the controller's start, and only then is there an initialisation for the fake
    // to finish. Tests that need consent refused must set that before calling Start.
    engine.Step();
    sdk.FinishInit();
    return *ads;
  }
  // The mediation controller beside it, started, with its network initialised.
  game::MediationAdsController& StartMediation() {
    mediation = engine->CreateObject("Mediation")->AddComponent<game::MediationAdsController>();
    mediation->adUnitIdInter = "m-inter";
    mediation->adUnitIdReward = "m-reward";
    engine.Step();
    // This plays the network's own callback; the controller does not get it from the fake
    // unprompted.
    mediationSdk.initialized({"US", eng::ads::ConsentGeography::Other});
    return *mediation;
  }
  // An app-open advertisement loaded and ready.
  std::shared_ptr<FakeDirectAd> LoadAoa() { return sdk.Fill(sdk.aoaLoads); }
  bool Show() {
    // The return value says whether a showing began; the counter says whether its close action
    // ran. The tests need both, since a showing that fails returns true here and still never runs
    // the action.
    return ads->ShowAOAAdIfAvailable([this] { ++closeActions; });
  }

  // The fakes are declared ahead of the engine, so they are destroyed after it and its
  // controllers.
  testing_support::FakeDirectSdk sdk;
  testing_support::FakeMediationSdk mediationSdk;
  testing_support::CallLog log;
  testing_support::FakeAnalytics analytics{log};
  testing_support::TestEngine engine;
  eng::log::Capture lines;
  DirectAdsController* ads = nullptr;
  game::MediationAdsController* mediation = nullptr;
  // The time stands still unless a test adds to it.
  DirectAdsController::Clock::time_point now{std::chrono::hours(1000)};
  int closeActions = 0;
};

TEST_F(DirectAdsTest, StartsTheNetworkAndLoadsAppOpenInterstitialAndTheFourNativeSlots) {
  Start("US");
  EXPECT_TRUE(ads->AOAEnable);
  EXPECT_TRUE(ads->IsInitialized());
  EXPECT_TRUE(lines.Contains("app-open ads enabled"));
  for (const char* call : {"initialize", "load aoa aoa", "load inter inter"}) EXPECT_TRUE(sdk.Has(call)) << call;
  // One request for each native slot: in game, level selector, special level and special level
  // selector. Later tests count from these four.
  EXPECT_EQ(sdk.Count("load native native"), 4);
  for (const char* line : {"Request native ad", "Request native ad for level selector", "Request native ad for special level",
                           "Request native ad for special level selector", "Loading the interstitial ad."})
    EXPECT_TRUE(lines.Contains(line)) << line;
}

TEST_F(DirectAdsTest, InRuNoAppOpenAdIsLoadedOrShown) {
  Start("RU");
  EXPECT_FALSE(ads->AOAEnable);
  EXPECT_FALSE(sdk.Has("load aoa aoa"));
  EXPECT_FALSE(Show());
}

// A player of the GDPR geography who refused consent gets nothing from this network either.
TEST_F(DirectAdsTest, WithoutConsentNothingIsAskedForAndNothingShows) {
  // Consent is withdrawn before Start, so the loads made at the start are covered as well as the
  // explicit requests below.
  sdk.canRequestAds = false;
  Start("DE");
  ads->LoadBannerAd(false);
  ads->LoadBannerAd(true);
  EXPECT_FALSE(Show());
  ads->ShowInterstitialAd();
  ads->PreloadNative(game::native_slot::kLevelSelector);
  for (const char* call : {"load aoa aoa", "load inter inter", "load native native", "create banner banner"})
    EXPECT_FALSE(sdk.Has(call)) << call;
  // Both banner requests were refused before a view was created, so there is nothing to hide or
  // remove.
  EXPECT_TRUE(sdk.views.empty());
}

// ---- Banner -----------------------------------------------------------------------------------

TEST_F(DirectAdsTest, EachBannerRequestReplacesTheOneViewAndHidingHidesIt) {
  // A plain banner and then a collapsible one are requested. The second replaces the first, so the
  // map's only entry is the collapsible view.
  Start();
  ads->LoadBannerAd(false);
  ads->LoadBannerAd(true);
  EXPECT_EQ(sdk.views.size(), 1u) << "the first view was removed";
  EXPECT_TRUE(sdk.Has("load banner collapsible=bottom"));
  EXPECT_TRUE(lines.Contains("Loading Collap Ad"));
  const eng::ads::BannerViewId view = sdk.views.begin()->first;
  sdk.bannerLoaded(view);
  EXPECT_TRUE(lines.Contains("LoadBannerAd Success"));
  // The same view reports a failure after its success; this is only logged, and the view stays for
  // HideBanner to act on.
  sdk.bannerLoadFailed(view, {"No fill"});
  EXPECT_TRUE(lines.Contains("LoadBannerAd Failed: No fill"));
  ads->HideBanner();
  // Hiding keeps the view and changes its state; it is not destroyed.
  EXPECT_EQ(sdk.views.begin()->second, "hidden");
}

TEST_F(DirectAdsTest, OutsideRuTheGameHidesTheDirectBanner) {
  // The fake takes the direct service's place here and no DirectAdsController is created: the test
  // is only about the request leaving GlobalController.
  testing_support::FakeDirect direct(log);
  GlobalController::SetRegionOverride("US");
  engine->CreateObject("Global")->AddComponent<GlobalController>()->HideBanner();
  EXPECT_TRUE(log.Has("direct HideBanner"));
}

// ---- App-open ---------------------------------------------------------------------------------

TEST_F(DirectAdsTest, AnAppOpenAdShowsAndItsCloseRunsTheActionAndLoadsTheNext) {
  Start();
  EXPECT_FALSE(Show()) << "nothing loaded yet";
  auto ad = LoadAoa();
  EXPECT_TRUE(ads->IsAOAAdAvailable());
  ASSERT_TRUE(Show());
  EXPECT_EQ(ad->shows, 1);
  EXPECT_TRUE(ads->isShowingAOAAd);
  // The second request is turned down while the first is on screen, and its close action must not
  // be kept: the count is 1 after closing, not 2.
  EXPECT_FALSE(Show()) << "one at a time";
  ad->opened();
  EXPECT_TRUE(lines.Contains("Displayed app open ad"));
  ad->paid({0.004, "USD"});
  EXPECT_TRUE(lines.Contains("Received paid event. (currency: USD, value: 0.004"));
  // Counted just before closing, so that the one extra load can only come from the close.
  const int loads = sdk.Count("load aoa aoa");
  ad->closed();
  EXPECT_EQ(closeActions, 1);
  EXPECT_FALSE(ads->isShowingAOAAd);
  // A shown advertisement is used up. The next load has been asked for but not answered, so none
  // is available yet.
  EXPECT_FALSE(ads->IsAOAAdAvailable());
  EXPECT_EQ(sdk.Count("load aoa aoa"), loads + 1);
  EXPECT_TRUE(lines.Contains("Closed app open ad"));
}

// The close action belongs to one showing. When that showing fails the action is dropped, not run
// and not carried over to the next advertisement.
TEST_F(DirectAdsTest, AFailedShowDropsTheAdAndItsCloseActionAndLoadsAnother) {
  Start();
  auto ad = LoadAoa();
  ASSERT_TRUE(Show());
  const int loads = sdk.Count("load aoa aoa");
  ad->failedToShow({"the creative could not be played"});
  EXPECT_TRUE(lines.Contains("Failed to present the ad (reason: the creative could not be played)"));
  EXPECT_FALSE(ads->isShowingAOAAd);
  EXPECT_FALSE(ads->IsAOAAdAvailable());
  EXPECT_EQ(sdk.Count("load aoa aoa"), loads + 1);
  auto next = LoadAoa();
  ASSERT_TRUE(Show());
  next->closed();
  EXPECT_EQ(closeActions, 1) << "only the second showing's action ran";
  // The dropped advertisement's callbacks can still fire. They must not run the action a second
  // time.
  ad->closed();
  EXPECT_EQ(closeActions, 1) << "a stray event of the dropped advertisement does nothing";
}

// A failed load waits for the next request: Show finds nothing, returns false and starts load 2.
// Another Show while that load is pending adds none, so the count stays at 2 until it is answered.
TEST_F(DirectAdsTest, AFailedLoadIsTriedAgainAtTheNextRequest) {
  Start();
  sdk.Fail(sdk.aoaLoads);
  EXPECT_TRUE(lines.Contains("Failed to load the AOA. (reason: No fill)"));
  EXPECT_EQ(sdk.Count("load aoa aoa"), 1) << "no retry timer";
  EXPECT_FALSE(Show());
  EXPECT_EQ(sdk.Count("load aoa aoa"), 2);
  EXPECT_FALSE(Show());
  EXPECT_EQ(sdk.Count("load aoa aoa"), 2) << "one load at a time";
  LoadAoa();
  EXPECT_TRUE(Show());
}

// The limit counts from the load and includes its end: one minute short of kAoaMaxAge still shows,
// exactly kAoaMaxAge does not. The expired advertisement is destroyed unshown, and the refused
// request itself starts the replacement.
TEST_F(DirectAdsTest, AnAppOpenAdOlderThanItsAgeIsDroppedAndReplaced) {
  Start();
  auto ad = LoadAoa();
  now += DirectAdsController::kAoaMaxAge - std::chrono::minutes(1);
  // A null close action is accepted, and closing afterwards must cope with it too.
  EXPECT_TRUE(ads->ShowAOAAdIfAvailable(nullptr)) << "still young enough";
  ad->closed();
  auto old = LoadAoa();
  now += DirectAdsController::kAoaMaxAge;
  const int loads = sdk.Count("load aoa aoa");
  EXPECT_FALSE(Show());
  EXPECT_TRUE(old->destroyed);
  EXPECT_EQ(old->shows, 0);
  EXPECT_EQ(sdk.Count("load aoa aoa"), loads + 1);
  LoadAoa();
  EXPECT_TRUE(Show());
}

// No app-open advertisement while a full-screen advertisement of either network is on screen or
// closed less than 3 s ago.
TEST_F(DirectAdsTest, AppOpenIsRefusedBesideTheMediationFullScreenFormats) {
  // One app-open advertisement is loaded and stays ready through all the refusals; the final Show
  // succeeds with no further load.
  Start();
  StartMediation();
  LoadAoa();
  // Each flag is raised alone, so either format is enough to block the showing.
  for (bool* flag : {&mediation->isInterShowing, &mediation->isRewardShowing}) {
    *flag = true;
    EXPECT_FALSE(Show());
    *flag = false;
  }
  mediationSdk.ready["m-inter"] = true;
  mediation->TimeShowAds = 0;
  mediation->ShowInter();
  mediationSdk.interstitial.hidden("m-inter", {});
  // Engine time counts from the hidden event: 2.9 s is inside the three-second gap, and a further
  // 0.2 s makes 3.1 s, which is past it.
  engine.RunFor(2.9);
  EXPECT_FALSE(Show()) << "2.9 s after the interstitial closed";
  engine.RunFor(0.2);
  EXPECT_TRUE(Show()) << "3 s after";
}

// The interstitial belongs to the direct network, but it must hold back app-open advertisements of
// both networks, while it is on screen and for three seconds after it closes.
TEST_F(DirectAdsTest, TheStandbyInterstitialCountsAsFullScreenForBothNetworks) {
  Start();
  StartMediation();
  mediation->UseAOA = true;  // as in RU, so that the mediation network's app-open rule is seen too
  mediationSdk.ready["aoa"] = true;
  mediation->adUnitIdAOA = "aoa";
  LoadAoa();
  auto inter = sdk.Fill(sdk.interLoads);
  ads->ShowInterstitialAd();
  EXPECT_EQ(inter->shows, 1);
  EXPECT_TRUE(lines.Contains("Showing interstitial ad."));
  EXPECT_TRUE(ads->IsShowingInterstitialAd());
  EXPECT_FALSE(Show());
  EXPECT_FALSE(mediation->ShowAOA(nullptr));
  inter->closed();
  EXPECT_TRUE(lines.Contains("Interstitial ad full screen content closed."));
  // One load came from the start and one from the close, with no new request to show.
  EXPECT_TRUE(sdk.Count("load inter inter") == 2) << "the next one loads at once";
  engine.RunFor(2.9);
  EXPECT_FALSE(Show()) << "2.9 s after it closed";
  engine.RunFor(0.2);
  EXPECT_TRUE(mediation->ShowAOA(nullptr));
  EXPECT_FALSE(ads->IsShowingInterstitialAd());
}

// ---- Standby interstitial ---------------------------------------------------------------------

TEST_F(DirectAdsTest, AStandbyInterstitialNotReadyIsLoggedAndLoadedAgain) {
  // The start's load has failed, so the request finds nothing to show. It starts load 2 but leaves
  // the showing flag down, since a raised flag would block app-open advertisements with nothing on
  // screen.
  Start();
  sdk.Fail(sdk.interLoads, "No fill");
  EXPECT_TRUE(lines.Contains("interstitial ad failed to load an ad with error : No fill"));
  ads->ShowInterstitialAd();
  EXPECT_TRUE(lines.Contains("Interstitial ad is not ready yet."));
  EXPECT_FALSE(ads->IsShowingInterstitialAd());
  EXPECT_EQ(sdk.Count("load inter inter"), 2) << "the request that wanted it loads it again";
}

// ShowInterstitialAd raises the flag before the network confirms anything, so a failure to open
// must lower it again; no close event will come to do so.
TEST_F(DirectAdsTest, AStandbyInterstitialThatFailsToOpenClearsItsFlagAndReloads) {
  Start();
  auto inter = sdk.Fill(sdk.interLoads);
  ads->ShowInterstitialAd();
  inter->failedToShow({"another advertisement is on screen"});
  EXPECT_TRUE(lines.Contains("Interstitial ad failed to open full screen content with error : another advertisement is on screen"));
  EXPECT_FALSE(ads->IsShowingInterstitialAd());
  EXPECT_TRUE(inter->destroyed);
  EXPECT_EQ(sdk.Count("load inter inter"), 2);
}

TEST_F(DirectAdsTest, AFailedMediationDisplayFallsBackOnTheStandbyInterstitial) {
  Start();
  StartMediation();
  auto inter = sdk.Fill(sdk.interLoads);
  // The test fires only the mediation network's failure event and never calls ShowInterstitialAd
  // itself; the showing has to come from the controllers' own link.
  mediationSdk.interstitial.displayFailed("m-inter", {"broken"}, {});
  EXPECT_EQ(inter->shows, 1);
}

// ---- Native advertisements --------------------------------------------------------------------

class DirectNativeTest : public DirectAdsTest {
 protected:
  // Builds the objects a native advertisement fills in: a frame holding the picture and the
  // choices mark, and a cover that hangs from the root beside the frame. The returned reference
  // belongs to the engine.
  game::NativeAdsObject& Slot() {
    eng::GameObject* root = engine->CreateObject("Slot");
    auto* object = root->AddComponent<game::NativeAdsObject>();
    eng::GameObject* frame = engine->CreateObject("Frame", root);
    object->bg = eng::Ref<eng::UIRect>(frame->AddComponent<eng::UIRect>());
    object->bg->sizeDelta = {600, 400};
    eng::GameObject* picture = engine->CreateObject("Picture", frame);
    picture->AddComponent<eng::UIRect>();
    object->image = eng::Ref<eng::Image>(picture->AddComponent<eng::Image>());
    object->adchoice = eng::Ref<eng::GameObject>(engine->CreateObject("AdChoices", frame));
    object->noAdCover = eng::Ref<eng::GameObject>(engine->CreateObject("Cover", root));
    return *object;
  }
};

TEST_F(DirectNativeTest, AHandOverEmptiesTheSlotAndAsksForTheNext) {
  Start();
  game::NativeAdsObject& first = Slot();
  ads->ParseNativeAdToLevelSelector(first);
  EXPECT_FALSE(first.HasAd());
  EXPECT_TRUE(first.noAdCover->ActiveSelf()) << "built before its advertisement arrived";
  EXPECT_EQ(sdk.Count("load native native"), 4) << "nothing was handed over, so nothing new is asked";
  // Pending loads are kept in the order they were asked for, in-game slot first, so removing that
  // one leaves the level selector's at the front.
  sdk.nativeLoads.erase(sdk.nativeLoads.begin());  // the in-game slot's, answered never
  auto ad = sdk.FillNative("Level selector");
  EXPECT_TRUE(lines.Contains("Native ad loaded for level selector."));
  EXPECT_TRUE(ads->HasNativeAd(game::native_slot::kLevelSelector));
  ads->ParseNativeAdToLevelSelector(first);
  EXPECT_EQ(first.Ad(), ad);
  EXPECT_FALSE(first.noAdCover->ActiveSelf());
  // Handing over moves the advertisement out of the slot, and only this starts the next load,
  // bringing the count from 4 to 5.
  EXPECT_FALSE(ads->HasNativeAd(game::native_slot::kLevelSelector));
  EXPECT_EQ(sdk.Count("load native native"), 5) << "the next one is asked for";
  game::NativeAdsObject& second = Slot();
  ads->ParseNativeAdToLevelSelector(second);
  EXPECT_FALSE(second.HasAd()) << "each advertisement is shown in one object only";
}

TEST_F(DirectNativeTest, AFailedNativeLoadIsAskedForAgainByTheNextRequest) {
  Start();
  // Index 1 is the level selector's load, the second one asked for at the start.
  sdk.nativeLoads[1].failed({"No fill"});
  EXPECT_TRUE(lines.Contains("Native ad failed to load: No fill"));
  ads->PreloadNative(game::native_slot::kLevelSelector);
  // The failure freed this slot, so it may ask again. The special selector's slot still waits for
  // its first answer and must not, which is why the count stays at 5 below.
  EXPECT_EQ(sdk.Count("load native native"), 5);
  ads->PreloadNative(game::native_slot::kSpecialSelector);
  EXPECT_EQ(sdk.Count("load native native"), 5) << "that slot's load is still in flight";
}

// The object is registered before its advertisement arrives. The arrival only raises
// nativeAdLoaded; the next frame puts it on the object and lowers the flag, which in turn lets
// RequestNativeAd load another.
TEST_F(DirectNativeTest, TheInGameAdIsShownOnTheRegisteredObjectOnce) {
  Start();
  game::NativeAdsObject& object = Slot();
  ads->ParseNativeAdsObject(&object);
  auto ad = sdk.FillNative("In game");
  EXPECT_TRUE(ads->nativeAdLoaded);
  engine.Step();
  EXPECT_EQ(object.Ad(), ad);
  EXPECT_FALSE(ads->nativeAdLoaded);
  ads->RequestNativeAd();
  EXPECT_EQ(sdk.Count("load native native"), 5) << "shown, so the slot may load again";
}

// ---- Remote configuration ---------------------------------------------------------------------

TEST_F(DirectAdsTest, TheCollapsibleLevelsComeFromTheRemoteConfigurationAndAreKept) {
  // The in-memory store is installed before the start, so the value 3 below is what the controller
  // has with nothing saved.
  engine->SetPrefs(eng::PrefStore::InMemory());
  Start();
  EXPECT_EQ(ads->CollapAdsLevels, 3);
  // Calling the collected listeners plays the arrival of a remote configuration. The empty first
  // field carries no value; the second sets the levels to 5.
  for (const auto& listener : analytics.tuningListeners) listener(game::AdTuning{std::nullopt, 5});
  EXPECT_EQ(ads->CollapAdsLevels, 5);
  // The fallback is 0, so reading 5 shows that the value was stored and not just held in the
  // controller.
  EXPECT_EQ(engine->GetPrefs()->GetInt(game::pref_key::kCollapAdsLevels, 0), 5);
}

}  // namespace
