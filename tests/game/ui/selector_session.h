#pragma once
// The game as a player runs it, for the level selectors: a launched stage on the home screen,
// progress set as a test needs it, and presses on the real controls through injected input.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/ui/ui_element.h"
#include "game/core/data_controller.h"
#include "game/core/global_controller.h"
#include "game/services/ads/ad_networks.h"
#include "engine/platform/ads/local_direct_ads.h"
#include "game/services/ads/native_ads.h"
#include "game/services/ads/native_ads_object.h"
#include "game/ui/game_ui_controller.h"
#include "tests/game/support/fake_services.h"
#include "tests/game/support/game_test.h"
#include "tests/game/support/stage_session.h"

namespace selector_testing {

// Rewarded videos whose rewards wait until the test grants them, as a player watching the video
// to its end would; the other advertisements are the recording stand-in's.
struct OwnCallLog {
  testing_support::CallLog calls;
};
class HeldRewards : private OwnCallLog, public testing_support::FakeMediation {
 public:
  HeldRewards() : testing_support::FakeMediation(calls) {}
  std::vector<std::string> placements;
  std::vector<std::function<void()>> rewards;
  void GrantAll() {
    auto pending = std::move(rewards);
    rewards.clear();
    for (auto& reward : pending) reward();
  }
  void ShowRewarded(std::function<void()> reward, const std::string& placement) override {
    placements.push_back(placement);
    rewards.push_back(std::move(reward));
  }
};

// A native network that hands over the advertisements the test gives it, slot by slot.
class ScriptedNatives : public game::NativeAdFeed {
 public:
  ScriptedNatives() { game::NativeAds::Register(this); }
  ~ScriptedNatives() override { game::NativeAds::Unregister(this); }
  std::vector<std::pair<std::string, game::NativeAd>> ready;
  void Arrive(const std::string& slot, const std::string& headline, const std::string& sprite = "ad_native_cake",
              int width = 1200, int height = 627) {
    ready.push_back({slot, std::make_shared<eng::ads::HouseNativeAd>(
                               headline, std::vector<eng::ads::NativeTexture>{{sprite, width, height}})});
  }
  bool HasNativeAd(const std::string& slot) const override {
    for (const auto& [name, ad] : ready)
      if (name == slot) return true;
    return false;
  }
  void ParseNativeAdToSlot(const std::string& slot, game::NativeAdsObject& object) override {
    for (auto it = ready.begin(); it != ready.end(); ++it)
      if (it->first == slot) {
        game::NativeAd ad = it->second;
        ready.erase(it);
        object.Parse(ad);
        return;
      }
    object.Parse(nullptr);
  }
};

class SelectorSessionTest : public testing_support::GameTest {
 protected:
  void SetUp() override { game::GlobalController::SetRegionOverride("US"); }
  void TearDown() override { session.Quit(); }

  // The second launch, which opens on the home screen.
  void LaunchToHome() {
    session.Launch();
    session.Launch();
    session.Run(0.6);
  }
  game::GameUIController& ui() { return *game::GameUIController::Instance(); }
  game::GameData& data() { return game::DataController::Instance()->Data; }
  void SetProgress(int levelIndex, std::vector<int> levels) {
    data().LevelIndex = levelIndex;
    data().Levels = std::move(levels);
    game::GlobalController::CurrentLevelIndex = levelIndex;
  }

  // A press and release on the middle of OBJECT, as a finger's tap.
  void Tap(const eng::GameObject& object) {
    const eng::UIElement* element = object.GetComponent<eng::UIElement>();
    ASSERT_NE(element, nullptr) << object.Path() << " is not on the interface";
    const eng::Vec2 at = element->ScreenCenter();
    session->GetInput().InjectPointerDown(0, at);
    session.Step();
    session->GetInput().InjectPointerUp(0, at);
    session.Step();
  }
  void TapPath(const eng::GameObject& root, const char* path) {
    const eng::GameObject* object = root.Find(path);
    ASSERT_NE(object, nullptr) << path;
    Tap(*object);
  }
  // The home screen's levels control, and the selector's zoom and scroll settling.
  void OpenSelectorFromHome() {
    TapPath(ui().homeScreen->Object(), "Levels");
    session.Run(1.0);
  }

  testing_support::StageSession session;
};

}  // namespace selector_testing
