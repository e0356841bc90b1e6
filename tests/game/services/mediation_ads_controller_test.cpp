// The mediation controller's rules against a network whose answers each test gives: the
// interstitial's interval gate on the game clock, load retries, rewards, the showing flags, the
// app-open refusals, consent, revenue reports and the views.
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "game/core/global_controller.h"
#include "game/services/ads/mediation_ads_controller.h"
#include "tests/game/support/fake_mediation_sdk.h"
#include "tests/game/support/fake_services.h"
#include "tests/game/support/game_test.h"
#include "tests/support/test_engine.h"
#include "tests/support/case_name.h"

namespace {

using eng::ads::AdError;
using eng::ads::AdInfo;
using eng::ads::ConsentGeography;
using game::GlobalController;
using game::MediationAdsController;

// Joins one controller to fakes that record its calls. Nothing answers by itself: a test marks an
// ad ready, raises the network's events by hand and reads the recorded calls, flags and counters.
// The fakes are declared before the engine, so they are destroyed after it and outlive the
// component it holds; log comes before the fakes that are built from it.
class MediationAdsTest : public testing_support::GameTest {
 protected:
  // The controller on the services object, started, with the network initialised.
  MediationAdsController& Start(const std::string& region = "US", ConsentGeography geography = ConsentGeography::Other) {
    // The region is set before the component exists, so every decision the controller makes from
    // it, such as whether to use app-open ads, already sees the test's value.
    GlobalController::SetRegionOverride(region);
    ads = engine->CreateObject("Services")->AddComponent<MediationAdsController>();
    ads->adUnitIdInter = "inter";
    ads->adUnitIdReward = "reward";
    ads->adUnitIdBanner = "banner";
    ads->adUnitIdMREC = "mrec";
    ads->adUnitIdAOA = "aoa";
    // The step lets the component start with its unit ids filled in. Only then is initialized
    // raised, and the first loads follow from that answer, so they are already recorded when Start
    // returns.
    engine.Step();
    sdk.initialized({region, geography});
    return *ads;
  }
  void Run(double seconds) { engine.RunFor(seconds); }
  // The placement matters for rewarded videos, where it ties a reward to the request it belongs
  // to. 0.25 is exact in binary, so revenue can be compared for equality.
  static AdInfo Info(const std::string& placement = "", double revenue = 0.25) {
    return AdInfo{placement, "house", "unit-7", "REWARDED", revenue};
  }
  // An interstitial loaded, shown and closed.
  void ShowAndCloseInter() {
    // The interval gate still applies to this request. Callers first let 21 seconds pass or set
    // TimeShowAds to 0; otherwise the request could be refused while the displayed and hidden
    // events were raised all the same.
    sdk.ready["inter"] = true;
    ads->ShowInter();
    sdk.interstitial.displayed("inter", Info());
    sdk.interstitial.hidden("inter", Info());
  }

  testing_support::FakeMediationSdk sdk;
  testing_support::CallLog log;
  testing_support::FakeAnalytics analytics{log};
  testing_support::FakeAttribution attribution{log};
  testing_support::TestEngine engine;
  MediationAdsController* ads = nullptr;
};

TEST_F(MediationAdsTest, StartsTheNetworkAndLoadsEveryFormatOfItsRegion) {
  Start("RU");
  EXPECT_TRUE(ads->UseAOA);
  EXPECT_TRUE(sdk.Has("initialize"));
  // Each text is a call as the fake network records it. The app-open load is in the list only
  // because this test starts in RU.
  for (const char* call : {"load inter", "load reward", "create banner", "width banner 320",
                           "extra banner adaptive_banner=false", "background banner", "create mrec", "load aoa"})
    EXPECT_TRUE(sdk.Has(call)) << call;
}

TEST_F(MediationAdsTest, OutsideRuNoAppOpenAdIsLoaded) {
  Start("US");
  EXPECT_FALSE(ads->UseAOA);
  EXPECT_FALSE(sdk.Has("load aoa"));
}

TEST_F(MediationAdsTest, TheGdprGeographyWithoutConsentLoadsNothing) {
  Start("DE", ConsentGeography::Gdpr);
  EXPECT_FALSE(sdk.Has("load inter"));
  EXPECT_FALSE(sdk.Has("load reward"));
  EXPECT_FALSE(sdk.Has("create banner"));
  sdk.ready["reward"] = true;  // nothing subscribed: not even a stray event reaches a handler
  sdk.interstitial.loadFailed("inter", AdError{"x"});
  // 70 seconds is longer than the longest retry delay of 64, so a retry set off by the failure
  // above would have shown up by now.
  Run(70);
  EXPECT_FALSE(sdk.Has("load inter")) << "no retries either";
}

TEST_F(MediationAdsTest, TheGdprGeographyWithConsentLoads) {
  // Consent has to be given before Start, because Start raises the network's answer and the
  // decision to load is made on it.
  sdk.consent = true;
  Start("DE", ConsentGeography::Gdpr);
  EXPECT_TRUE(sdk.Has("load inter"));
}

// ---- The interstitial's interval gate ---------------------------------------------------------

TEST_F(MediationAdsTest, ARefusedFirstRequestLetsTheSecondThroughAndThenOnlyTheIntervalCounts) {
  Start();
  sdk.ready["inter"] = true;
  Run(5);
  // This request is refused but still counted, and that count is what lets the next one through at
  // the same 5 seconds. The show at 5 s then starts the interval: 15 s is refused and 26 s passes.
  ads->ShowInter();
  EXPECT_FALSE(sdk.Has("show inter")) << "5 s of game time is inside the 20 s interval";
  EXPECT_FALSE(log.Has("af af_inters_trickwell"));
  ads->ShowInter();
  EXPECT_TRUE(sdk.Has("show inter")) << "the second request after launch passes the gate";
  EXPECT_TRUE(ads->isInterShowing);
  sdk.interstitial.hidden("inter", Info());
  // The ad is marked ready again so that the refusal below can come only from the interval and not
  // from an empty slot.
  sdk.ready["inter"] = true;
  Run(10);
  ads->ShowInter();
  EXPECT_EQ(sdk.Count("show inter"), 1) << "10 s after the last show";
  Run(11);
  ads->ShowInter();
  EXPECT_EQ(sdk.Count("show inter"), 2) << "21 s after the last show";
}

TEST_F(MediationAdsTest, TheRemoteIntervalReplacesTheScenesOnceFetched) {
  Start();
  EXPECT_TRUE(log.Has("analytics Init"));
  EXPECT_TRUE(log.Has("attribution Init"));
  EXPECT_EQ(ads->TimeShowAds, 20);
  // The listeners are called directly, as a fetched configuration would call them. The first
  // carries an interval of 30 and replaces the 20; the second has no interval, and an absent value
  // must not be read as zero.
  for (const auto& listener : analytics.tuningListeners) listener(game::AdTuning{30.0f, std::nullopt});
  EXPECT_EQ(ads->TimeShowAds, 30);
  for (const auto& listener : analytics.tuningListeners) listener(game::AdTuning{std::nullopt, 5});
  EXPECT_EQ(ads->TimeShowAds, 30) << "a configuration without the interval leaves it";
}

TEST_F(MediationAdsTest, AFirstRequestAfterTheIntervalShowsAndTheSecondDoesNotBypassIt) {
  Start();
  sdk.ready["inter"] = true;
  // 21 seconds is past the 20-second interval, so the first request shows on its own merit. The
  // second comes 0 seconds after that show and is refused: the free pass for a second request
  // exists only when the first one was turned away.
  Run(21);
  ads->ShowInter();
  EXPECT_EQ(sdk.Count("show inter"), 1);
  sdk.ready["inter"] = true;
  ads->ShowInter();
  EXPECT_EQ(sdk.Count("show inter"), 1);
}

TEST_F(MediationAdsTest, NothingLoadedAsksForALoadAndLetsTheNextRequestThroughTheGate) {
  Start();
  // Without this answer the start-up load would still count as in flight, the request below would
  // not start another, and the load count would stay at 1.
  sdk.interstitial.loaded("inter", Info());  // the start-up load answered
  Run(21);
  ads->ShowInter();
  EXPECT_TRUE(log.Has("af af_inters_trickwell"));
  EXPECT_EQ(sdk.Count("load inter"), 2);
  EXPECT_FALSE(sdk.Has("show inter"));
  sdk.ready["inter"] = true;
  ads->ShowInter();
  EXPECT_TRUE(sdk.Has("show inter")) << "lastTimeShowAd stayed where it was";
}

TEST_F(MediationAdsTest, RequestsWhileAnAppOpenAdShowsAreIgnoredAndNotCounted) {
  Start("RU");
  testing_support::FakeDirect direct{log};
  // App-open ads come from two sources, the direct network and the mediation itself, and either
  // one on screen must block interstitials. The count has to stay at 0 because a counted request
  // would use up the first refusal and let the next request skip the interval.
  direct.showingAoa = true;
  ads->ShowInter();
  ads->ShowInter();
  EXPECT_EQ(ads->interShowTime, 0);
  direct.showingAoa = false;
  sdk.ready["aoa"] = true;
  ASSERT_TRUE(ads->ShowAOA(nullptr));
  ads->ShowInter();
  EXPECT_EQ(ads->interShowTime, 0);
}

TEST_F(MediationAdsTest, NoInterNeverShowsAndSendsNothing) {
  Start();
  ads->noInter = true;
  sdk.ready["inter"] = true;
  // After 30 seconds and with two requests, neither the interval nor the first-request refusal can
  // explain the silence; only noInter can.
  Run(30);
  ads->ShowInter();
  ads->ShowInter();
  EXPECT_FALSE(sdk.Has("show inter"));
  EXPECT_FALSE(log.Has("af af_inters_trickwell"));
}

// ---- Load retries -----------------------------------------------------------------------------

TEST_F(MediationAdsTest, RetryDelaysDoubleUpTo64Seconds) {
  // The delay is two to the power of the attempt, held at 64 from attempt 6 on, so a long run of
  // failures neither overflows nor stops retrying.
  const float expected[] = {1, 2, 4, 8, 16, 32, 64, 64, 64};
  for (int attempt = 0; attempt < 9; ++attempt) EXPECT_EQ(MediationAdsController::RetryDelay(attempt), expected[attempt]);
}

TEST_F(MediationAdsTest, FailedLoadsAreRetriedAfter2_4_8_16_32_64_64SecondsAndASuccessResets) {
  Start();
  // The chain starts at 2 and not at 1 because a failure raises the counter before the delay is
  // taken: the first failure makes it 1, and RetryDelay(1) is 2 seconds.
  for (float delay : {2.f, 4.f, 8.f, 16.f, 32.f, 64.f, 64.f}) {
    const int loads = sdk.Count("load inter");
    sdk.interstitial.loadFailed("inter", AdError{"No fill"});
    // The two runs bracket the delay: the count is checked 0.1 s before it ends and again 0.1 s
    // after, so a retry that comes early fails as surely as one that never comes.
    Run(delay - 0.1);
    EXPECT_EQ(sdk.Count("load inter"), loads) << "before " << delay << " s";
    Run(0.2);
    EXPECT_EQ(sdk.Count("load inter"), loads + 1) << "after " << delay << " s";
  }
  EXPECT_TRUE(log.Has("event ad_inter_fail placement=No fill"));
  // A successful load puts the counter back to 0, so the next failure counts as attempt 1 and
  // waits 2 seconds again instead of 64.
  sdk.interstitial.loaded("inter", Info());
  EXPECT_EQ(ads->retryAttemptInter, 0);
  sdk.interstitial.loadFailed("inter", AdError{"No fill"});
  Run(2.1);
  EXPECT_EQ(ads->retryAttemptInter, 1);
}

TEST_F(MediationAdsTest, RewardedLoadsRetryOnTheirOwnChain) {
  Start();
  // The rewarded format has its own counter and timer. A shared counter would let a failing video
  // lengthen the waits of the interstitial, which has not failed here.
  sdk.rewarded.loadFailed("reward", AdError{"timeout"});
  EXPECT_TRUE(log.Has("event ad_reward_failed errormsg=timeout"));
  EXPECT_EQ(ads->retryAttemptReward, 1);
  EXPECT_EQ(ads->retryAttemptInter, 0);
  Run(2.1);
  EXPECT_EQ(sdk.Count("load reward"), 2);
}

TEST_F(MediationAdsTest, AtMostOneLoadOrRetryIsInFlightPerFormat) {
  Start();
  Run(21);
  ads->ShowInter();  // not ready: asks for a load, but the start-up load is still out
  ads->ShowInter();
  EXPECT_EQ(sdk.Count("load inter"), 1);
  sdk.interstitial.loadFailed("inter", AdError{"No fill"});
  ads->ShowInter();  // during the retry's wait
  // A close normally asks for the next load. While a retry is waiting it must not, or the load
  // from the close and the load from the retry would both go out.
  sdk.interstitial.hidden("inter", Info());
  EXPECT_EQ(sdk.Count("load inter"), 1);
  Run(2.1);
  EXPECT_EQ(sdk.Count("load inter"), 2) << "one retry, one chain";
  sdk.interstitial.loadFailed("inter", AdError{"No fill"});
  // The second failure waits 4 seconds. Exactly three loads by now, the first and two retries,
  // shows that the requests and the close above left no second chain running.
  Run(4.1);
  EXPECT_EQ(sdk.Count("load inter"), 3);
}

// ---- Rewarded videos --------------------------------------------------------------------------

TEST_F(MediationAdsTest, ARewardWithNothingLoadedNeverPaysAndTheNextPaysOnlyItsOwn) {
  Start();
  int first = 0, second = 0;
  // With nothing ready, the callback must be dropped and not kept. Were it still pending, the
  // reward that arrives for SkipLevel could pay this request as well.
  ads->ShowRewarded([&] { ++first; }, "Hint");
  EXPECT_TRUE(log.Has("af af_rewarded_trickwell"));
  EXPECT_FALSE(ads->isRewardShowing);
  sdk.ready["reward"] = true;
  ads->ShowRewarded([&] { ++second; }, "SkipLevel");
  EXPECT_TRUE(sdk.Has("show reward SkipLevel"));
  sdk.rewarded.receivedReward("reward", {}, Info("SkipLevel"));
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);
}

// One order in which a network may deliver a video's end. The flag decides whether a reward event
// is raised before the close; rewards after the close are raised in both cases.
struct RewardOrder {
  const char* name;
  bool rewardBeforeClose;
};
// GoogleTest finds this by argument lookup and prints the case's name in its messages instead of
// the bytes of the struct.
void PrintTo(const RewardOrder& c, std::ostream* os) { *os << c.name; }

class RewardOrderTest : public MediationAdsTest, public ::testing::WithParamInterface<RewardOrder> {};

// BeforeClose raises three reward events and AfterClose two, yet both must pay once. So a close
// keeps the callback alive for a late reward, and the first reward uses it up.
TEST_P(RewardOrderTest, PaysOnceAndTheShowingCountsFor3SecondsAfterTheClose) {
  Start();
  sdk.rewarded.loaded("reward", Info());
  sdk.ready["reward"] = true;
  int paid = 0;
  ads->ShowRewarded([&] { ++paid; }, "Hint");
  sdk.rewarded.displayed("reward", Info("Hint"));
  if (GetParam().rewardBeforeClose) sdk.rewarded.receivedReward("reward", {}, Info("Hint"));
  sdk.rewarded.hidden("reward", Info("Hint"));
  sdk.rewarded.receivedReward("reward", {}, Info("Hint"));  // after the close, or a repeat
  sdk.rewarded.receivedReward("reward", {}, Info("Hint"));
  EXPECT_EQ(paid, 1);
  EXPECT_TRUE(log.Has("event ad_reward_complete placement=Hint"));
  // The close starts the 3 seconds: at 2.9 the video still counts as a fullscreen ad, and at 3.1
  // it no longer does.
  Run(2.9);
  EXPECT_TRUE(ads->IsShowingFullscreenAds());
  Run(0.2);
  EXPECT_FALSE(ads->IsShowingFullscreenAds());
  EXPECT_EQ(sdk.Count("load reward"), 2) << "the next video loads after the close";
}

INSTANTIATE_TEST_SUITE_P(Orders, RewardOrderTest,
                         ::testing::Values(RewardOrder{"BeforeClose", true}, RewardOrder{"AfterClose", false}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(MediationAdsTest, ALateRewardOfAnEarlierShowingDoesNotPayANewerRequest) {
  Start();
  sdk.ready["reward"] = true;
  int hint = 0, skip = 0;
  ads->ShowRewarded([&] { ++hint; }, "Hint");
  sdk.rewarded.hidden("reward", Info("Hint"));  // closed early: no reward
  sdk.ready["reward"] = true;
  // The new request replaces the callback that the early close left pending, so from here on a
  // reward can pay only SkipLevel.
  ads->ShowRewarded([&] { ++skip; }, "SkipLevel");
  // This reward names Hint while the pending request is SkipLevel. The placements differ, so it
  // pays nobody, and it must not use up the pending callback either, since the matching reward
  // below still has to pay.
  sdk.rewarded.receivedReward("reward", {}, Info("Hint"));
  EXPECT_EQ(hint, 0);
  EXPECT_EQ(skip, 0);
  sdk.rewarded.receivedReward("reward", {}, Info("SkipLevel"));
  EXPECT_EQ(skip, 1);
}

TEST_F(MediationAdsTest, AFailedDisplayPaysNothingAndClearsTheFlagAtOnce) {
  Start();
  sdk.ready["reward"] = true;
  int paid = 0;
  ads->ShowRewarded([&] { ++paid; }, "Hint");
  // A failed display is final, unlike a close: it drops the callback, so even a reward with the
  // right placement pays nothing, and the flag falls without the 3-second wait.
  sdk.rewarded.displayFailed("reward", AdError{"broken"}, Info("Hint"));
  EXPECT_FALSE(ads->isRewardShowing);
  sdk.rewarded.receivedReward("reward", {}, Info("Hint"));
  EXPECT_EQ(paid, 0);
}

// ---- Showing flags ----------------------------------------------------------------------------

TEST_F(MediationAdsTest, ANewerShowingOwnsItsFlag) {
  // The first ad closes at 21 s, so its reset is due at 24; the second closes at 23 and its reset
  // is due at 26. At 24.5 the flag must still be up, which fails if the first reset clears it
  // regardless of the newer showing, and at 26.1 it must be down.
  Start();
  Run(21);
  ShowAndCloseInter();
  Run(2);
  ads->TimeShowAds = 0;  // let the next request through the gate
  ShowAndCloseInter();
  Run(1.5);
  EXPECT_TRUE(ads->isInterShowing) << "the first showing's reset must not clear the second's flag";
  Run(1.6);
  EXPECT_FALSE(ads->isInterShowing);
}

TEST_F(MediationAdsTest, AnInterstitialThatFailsToDisplayReloadsTriesTheDirectNetworkAndClearsTheFlag) {
  Start();
  testing_support::FakeDirect direct{log};
  // This settles the start-up load, so that the reload after the failed display is free to go out
  // and makes the count 2.
  sdk.interstitial.loaded("inter", Info());
  Run(21);
  sdk.ready["inter"] = true;
  ads->ShowInter();
  ASSERT_TRUE(ads->isInterShowing);
  // No 3-second wait follows a failed display, because nothing was on screen. The direct network
  // is asked in place of the ad that did not appear.
  sdk.interstitial.displayFailed("inter", AdError{"broken"}, Info());
  EXPECT_FALSE(ads->isInterShowing);
  EXPECT_TRUE(log.Has("direct ShowInterstitialAd"));
  EXPECT_EQ(sdk.Count("load inter"), 2);
}

// ---- App-open advertisements ------------------------------------------------------------------

TEST_F(MediationAdsTest, AnAppOpenAdIsRefusedWithin3SecondsAfterAnInterstitialClosed) {
  Start("RU");
  Run(21);
  ShowAndCloseInter();
  sdk.ready["aoa"] = true;
  // These are the same 3 seconds for which an interstitial's showing flag outlives its close: 2.9
  // is refused and 3.1 is let through.
  Run(2.9);
  EXPECT_FALSE(ads->ShowAOA(nullptr));
  Run(0.2);
  EXPECT_TRUE(ads->ShowAOA(nullptr));
}

TEST_F(MediationAdsTest, AnAppOpenAdIsRefusedWhenNotReadyOrAlreadyShowingOrOutsideRu) {
  Start("RU");
  EXPECT_FALSE(ads->ShowAOA(nullptr)) << "nothing loaded";
  // A refused request must leave the flag down. If it went up with no ad on screen, no close would
  // follow to clear it, and interstitials would stay blocked.
  EXPECT_FALSE(ads->isShowingAOA);
  sdk.ready["aoa"] = true;
  EXPECT_TRUE(ads->ShowAOA(nullptr));
  // Readiness is set again, so the refusal below can come only from the ad already on screen.
  sdk.ready["aoa"] = true;
  EXPECT_FALSE(ads->ShowAOA(nullptr)) << "one is on screen";
  ads->UseAOA = false;
  // The close takes the ad off the screen, so the last refusal cannot come from the showing flag;
  // UseAOA was switched off just before.
  sdk.appOpen.hidden("aoa", Info());
  EXPECT_FALSE(ads->ShowAOA(nullptr));
}

TEST_F(MediationAdsTest, AClosedAppOpenAdRunsItsCloseActionLoadsTheNextAndClearsTheFlag) {
  Start("RU");
  sdk.ready["aoa"] = true;
  int closed = 0;
  ASSERT_TRUE(ads->ShowAOA([&] { ++closed; }));
  // The flag falls with the close itself, without the 3 seconds that interstitials and rewarded
  // videos keep theirs.
  sdk.appOpen.hidden("aoa", Info());
  EXPECT_EQ(closed, 1);
  EXPECT_FALSE(ads->isShowingAOA);
  EXPECT_EQ(sdk.Count("load aoa"), 2);
}

TEST_F(MediationAdsTest, AnAppOpenAdThatFailsToDisplayLeavesInterstitialsFree) {
  Start("RU");
  sdk.ready["aoa"] = true;
  int closed = 0;
  ASSERT_TRUE(ads->ShowAOA([&] { ++closed; }));
  // A failed display runs the close action exactly as a close does. Otherwise code that waits for
  // the ad to go away would wait forever.
  sdk.appOpen.displayFailed("aoa", AdError{"expired"}, Info());
  EXPECT_FALSE(ads->isShowingAOA);
  EXPECT_EQ(closed, 1) << "whoever waits for the close goes on";
  // 21 seconds take the first interstitial request past the interval, so a refusal here could only
  // mean that the failed app-open ad still blocks it.
  Run(21);
  sdk.ready["inter"] = true;
  ads->ShowInter();
  EXPECT_TRUE(sdk.Has("show inter"));
}

TEST_F(MediationAdsTest, TestModeShowsNoAppOpenAdAndLoadsNothing) {
  auto* services = engine->CreateObject("Global");
  // Test mode is switched on before Start, since the controller decides there whether to load. RU
  // and a ready ad rule out the other reasons for refusing the app-open ad.
  services->AddComponent<GlobalController>()->ForTesting = true;
  Start("RU");
  EXPECT_FALSE(sdk.Has("load inter"));
  sdk.ready["aoa"] = true;
  EXPECT_FALSE(ads->ShowAOA(nullptr));
}

// ---- Revenue ----------------------------------------------------------------------------------

TEST_F(MediationAdsTest, RevenueIsReportedTwiceToAnalyticsAndOnceToAttributionWithTheAdInformation) {
  Start("FR");
  // One paid event fans out to both services. The region FR turns up as the country in analytics,
  // while attribution gets the placement instead.
  sdk.rewarded.revenuePaid("reward", AdInfo{"Hint", "house", "unit-7", "REWARDED", 0.25});
  ASSERT_EQ(analytics.events.size(), 2u);
  EXPECT_EQ(analytics.events[0].first, "ad_impression");
  EXPECT_EQ(analytics.events[1].first, "ad_impression_abi");
  const auto& params = analytics.events[0].second;
  ASSERT_EQ(params.size(), 7u);
  const std::vector<std::pair<std::string, std::string>> texts = {
      {"ad_platform", "fakeads"}, {"ad_source", "house"}, {"ad_unit_name", "unit-7"},
      {"ad_format", "REWARDED"},  {"currency", "USD"},    {"country", "FR"}};
  for (size_t i = 0; i < texts.size(); ++i) {
    EXPECT_EQ(params[i].name, texts[i].first);
    EXPECT_EQ(std::get<std::string>(params[i].value), texts[i].second);
  }
  // The amount stays a double for analytics, whereas attribution receives it twice: as a number in
  // revenue and as the text 0.25 in its values.
  EXPECT_EQ(params[6].name, "value");
  EXPECT_EQ(std::get<double>(params[6].value), 0.25);
  const auto& again = analytics.events[1].second;
  ASSERT_EQ(again.size(), params.size());
  // The size is asserted first so that the index stays in range for both lists; this loop compares
  // the values and not the names.
  for (size_t i = 0; i < params.size(); ++i) EXPECT_EQ(again[i].value, params[i].value);

  ASSERT_EQ(attribution.revenues.size(), 1u);
  const game::AdRevenueReport& report = attribution.revenues[0];
  EXPECT_EQ(report.network, "house");
  EXPECT_EQ(report.revenue, 0.25);
  EXPECT_EQ(report.currency, "USD");
  const std::vector<std::pair<std::string, std::string>> map = {
      {"ad_platform", "fakeads"}, {"ad_source", "house"}, {"ad_unit_name", "unit-7"}, {"ad_format", "REWARDED"},
      {"placement", "Hint"},      {"value", "0.25"},      {"currency", "USD"}};
  EXPECT_EQ(report.values, map);
}

TEST_F(MediationAdsTest, AnInterstitialsRevenueCarriesAnEmptyPlacement) {
  Start();
  sdk.interstitial.revenuePaid("inter", AdInfo{"", "house", "inter", "INTER", 0.012});
  ASSERT_EQ(attribution.revenues.size(), 1u);
  // Index 4 is the placement's fixed position. An interstitial without one keeps the key with an
  // empty text, so the entries after it do not move.
  EXPECT_EQ(attribution.revenues[0].values[4], (std::pair<std::string, std::string>{"placement", ""}));
}

// ---- Banner and rectangle ---------------------------------------------------------------------

TEST_F(MediationAdsTest, TheRectangleHidesTheBannerAndGoesWhenTheBannerComesBack) {
  Start("RU");
  ads->ShowBanner();
  // Banner and rectangle exclude each other: showing the rectangle hides the banner, and the next
  // ShowBanner hides the rectangle without a separate call.
  ads->ShowMREC();
  EXPECT_TRUE(log.Has("af af_mrec_trickwell"));
  EXPECT_TRUE(sdk.Has("hide banner"));
  EXPECT_TRUE(sdk.Has("show mrec"));
  ads->ShowBanner();  // as a level starts
  EXPECT_TRUE(sdk.Has("hide mrec"));
  sdk.mrec.loaded("mrec", Info());
  // The displayed event and the ad_mrec_show record are expected once the network has reported the
  // rectangle expanded, not from ShowMREC alone.
  sdk.mrec.expanded("mrec", Info());
  EXPECT_TRUE(log.Has("af af_mrec_successfullyloaded"));
  EXPECT_TRUE(log.Has("af af_mrec_displayed"));
  EXPECT_TRUE(log.Has("event ad_mrec_show placement="));
}

TEST_F(MediationAdsTest, TheConsentQuestionCanBeAskedAgain) {
  Start();
  // Start has already been through the consent decision, so this checks that a later call, made at
  // any time by the player's choice, still opens the question.
  ads->LoadAndShowCmpFlow();
  EXPECT_EQ(sdk.cmpShown, 1);
}

}  // namespace
