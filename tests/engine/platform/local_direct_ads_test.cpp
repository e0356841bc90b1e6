// The direct formats of our local advertisement network: the collapsible banner's large first
// look and its collapse control, app-open and interstitial advertisements through the one
// full-screen overlay, house native advertisements, and the network's one consent answer.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/platform/ads/local_ad_network.h"
#include "engine/ui/button.h"
#include "tests/support/test_engine.h"

namespace {

namespace fs = std::filesystem;
using eng::ads::AdFormat;
using eng::ads::AdsMode;
using eng::ads::DirectFullscreenAd;
using eng::ads::LocalAdNetwork;

// Runs the direct formats on top of a whole LocalAdNetwork, since the overlay, the height of the
// bottom view and the consent question are read from the network itself.
class LocalDirectAdsTest : public ::testing::Test {
 protected:
  void TearDown() override {
    network.reset();
    fs::remove_all(dataDir);
  }
  // Builds the network with a one-second load and a two-second countdown. The returned interface
  // belongs to the network, so it must not be used after TearDown resets it.
  eng::ads::LocalDirectAds& Open(AdsMode mode = AdsMode::On, const std::string& region = "US") {
    fs::create_directories(dataDir);
    eng::ads::LocalAdSettings settings;
    settings.mode = mode;
    settings.countdownSeconds = 2;
    settings.loadSeconds = 1;
    settings.region = region;
    settings.dataDir = dataDir;
    network = std::make_unique<LocalAdNetwork>(*engine, settings);
    return network->Direct();
  }
  // Starts the network and waits for it to be ready.
  eng::ads::LocalDirectAds& Ready(AdsMode mode = AdsMode::On) {
    // The region stays "US", where no consent question holds initialisation back, so a single step
    // is enough for the callback.
    eng::ads::LocalDirectAds& direct = Open(mode);
    bool ready = false;
    direct.Initialize([&] { ready = true; });
    engine.Step();
    EXPECT_TRUE(ready);
    return direct;
  }
  // Loads and waits 1.1 seconds, just past the load time. The error is dropped, so a failed load
  // comes back as a null pointer for the caller to check.
  std::shared_ptr<DirectFullscreenAd> LoadAppOpen(eng::ads::LocalDirectAds& direct) {
    std::shared_ptr<DirectFullscreenAd> loaded;
    direct.LoadAppOpenAd("aoa", {}, [&](std::shared_ptr<DirectFullscreenAd> ad, std::optional<eng::ads::AdError>) {
      loaded = std::move(ad);
    });
    engine.RunFor(1.1);
    return loaded;
  }
  // The path leads through the overlay's children, as in "Frame/Collapse". The result of Find is
  // used unchecked, so the path has to exist.
  void Press(const eng::ads::AdOverlay& overlay, const std::string& path) {
    overlay.Find(path)->GetComponent<eng::Button>()->onClick.Invoke();
  }

  testing_support::TestEngine engine;
  fs::path dataDir = fs::temp_directory_path() /
                     ("local_direct_ads_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) +
                      "_" + std::to_string(getpid()));
  std::unique_ptr<LocalAdNetwork> network;
};

TEST_F(LocalDirectAdsTest, TheCollapsibleBannerOpensLargeAndItsControlCollapsesItToTheStandardBanner) {
  eng::ads::LocalDirectAds& direct = Ready();
  const eng::ads::BannerViewId view = direct.CreateBannerView("banner");
  eng::ads::AdRequest request;
  // This extra asks for the collapsible form; without it the request would be for an ordinary
  // banner.
  request.extras["collapsible"] = "bottom";
  direct.LoadBannerView(view, request);
  int loaded = 0;
  // Added after the load was requested, yet in time: the answer comes after a second of frames,
  // and none has run so far.
  direct.bannerLoaded.Add([&](eng::ads::BannerViewId) { ++loaded; });
  engine.RunFor(1.1);
  EXPECT_EQ(loaded, 1);
  ASSERT_TRUE(direct.BannerOnScreen()) << "shown as soon as it has loaded";
  EXPECT_TRUE(direct.BannerExpanded());
  const float large = network->BottomViewHeight();
  // 2.4 is the number of design units to a point: the standard banner of 50 points measures 50 *
  // 2.4 = 120 below.
  EXPECT_NEAR(large, eng::ads::LocalDirectAds::kCollapsibleHeightPoints * 2.4f, 0.5f);
  Press(*direct.BannerOnScreen(), "Frame/Collapse");
  engine.Step(2);
  ASSERT_TRUE(direct.BannerOnScreen());
  EXPECT_FALSE(direct.BannerExpanded());
  EXPECT_NEAR(network->BottomViewHeight(), 120, 0.5f) << "the standard 50-point banner";

  direct.HideBannerView(view);
  EXPECT_FALSE(direct.BannerOnScreen());
  EXPECT_EQ(network->BottomViewHeight(), 0);
  direct.DestroyBannerView(view);
  EXPECT_EQ(direct.BannerViewCount(), 0);
}

TEST_F(LocalDirectAdsTest, AnAppOpenAdShowsAsTheFullScreenOverlayAndSaysWhenClosed) {
  eng::ads::LocalDirectAds& direct = Ready();
  auto ad = LoadAppOpen(direct);
  ASSERT_TRUE(ad);
  std::vector<std::string> events;
  // The listeners have to be in place before Show, because the next step delivers its events.
  ad->opened.Add([&] { events.push_back("opened"); });
  ad->closed.Add([&] { events.push_back("closed"); });
  ad->paid.Add([&](const eng::ads::AdValue& value) { events.push_back("paid " + value.currencyCode); });
  ad->Show();
  ASSERT_TRUE(network->Fullscreen());
  EXPECT_EQ(network->Fullscreen()->format, AdFormat::AppOpen);
  EXPECT_TRUE(events.empty()) << "events never come from inside the call that caused them";
  engine.Step();
  // Compares the whole list, so the order counts and an extra event would fail it.
  EXPECT_EQ(events, (std::vector<std::string>{"opened", "paid USD"}));
  EXPECT_FALSE(ad->CanShowAd()) << "an advertisement shows once";
  // The loop that follows steps until the countdown brings up the close control, and it has no
  // limit of its own.
  engine.RunFor(0.1);
  while (!network->Fullscreen()->closeVisible) engine.Step();
  Press(*network->FullscreenOverlay(), "Close");
  engine.Step();
  EXPECT_EQ(events.back(), "closed");
  EXPECT_FALSE(network->Fullscreen());
}

TEST_F(LocalDirectAdsTest, OnlyOneFullScreenAdvertisementAtATimeAcrossBothInterfaces) {
  eng::ads::LocalDirectAds& direct = Ready();
  // Two loads of one unit give two separate advertisements, both ready at the same time.
  auto first = LoadAppOpen(direct);
  auto second = LoadAppOpen(direct);
  std::string failure;
  second->failedToShow.Add([&](const eng::ads::AdError& error) { failure = error.message; });
  first->Show();
  // The call itself reports nothing. The refusal reaches the second advertisement's failedToShow
  // on the next step, while the first keeps the screen.
  second->Show();
  engine.Step();
  EXPECT_EQ(failure, "another advertisement is on screen");
}

TEST_F(LocalDirectAdsTest, NativeAdvertisementsAreHouseCreativesWithAPictureAndAHeadline) {
  eng::ads::LocalDirectAds& direct = Ready();
  std::shared_ptr<eng::ads::DirectNativeAd> native;
  // The last argument is the failure callback. It may be null here because this load fills.
  direct.LoadNativeAd("native", {}, [&](std::shared_ptr<eng::ads::DirectNativeAd> ad) { native = std::move(ad); }, nullptr);
  engine.RunFor(1.1);
  ASSERT_TRUE(native);
  EXPECT_FALSE(native->Headline().empty());
  ASSERT_EQ(native->ImageTextures().size(), 1u);
  EXPECT_GT(native->ImageTextures()[0].width, 0);
  // Registering a null object is refused with false.
  EXPECT_FALSE(native->RegisterImageGameObject(nullptr));
}

TEST_F(LocalDirectAdsTest, WithEveryLoadFailingNothingLoads) {
  eng::ads::LocalDirectAds& direct = Ready(AdsMode::Fail);
  std::string error;
  direct.LoadInterstitialAd("inter", {}, [&](std::shared_ptr<DirectFullscreenAd> ad, std::optional<eng::ads::AdError> e) {
    EXPECT_FALSE(ad);
    // A missing error becomes an empty string, which then fails the comparison with "No fill".
    error = e ? e->message : "";
  });
  std::string nativeError;
  // Here the success callback is the null one, as no load fills in this mode.
  direct.LoadNativeAd("native", {}, nullptr, [&](eng::ads::AdError e) { nativeError = e.message; });
  engine.RunFor(1.1);
  EXPECT_EQ(error, "No fill");
  EXPECT_EQ(nativeError, "No fill");
}

// The consent question of the GDPR geography is the network's one question: asked once, and its
// answer holds for the direct formats too.
TEST_F(LocalDirectAdsTest, TheConsentAnswerGatesTheDirectFormats) {
  // Uses Open and not Ready, because Ready expects initialisation to finish within one step and
  // here it waits for an answer.
  eng::ads::LocalDirectAds& direct = Open(AdsMode::On, "DE");
  bool ready = false;
  direct.Initialize([&] { ready = true; });
  engine.Step(2);
  EXPECT_FALSE(ready) << "waits for the player's answer";
  ASSERT_TRUE(network->ConsentDialog());
  Press(*network->ConsentDialog(), "Panel/Refuse");
  engine.Step();
  EXPECT_TRUE(ready);
  // Being ready and being allowed to request are separate: a refusal completes the first and
  // denies the second.
  EXPECT_FALSE(direct.CanRequestAds());
  network->ShowCmpForExistingUser(nullptr);
  Press(*network->ConsentDialog(), "Panel/Agree");
  // No step is needed in between: the new answer holds as soon as the button's handler has run.
  EXPECT_TRUE(direct.CanRequestAds());
}

}  // namespace
