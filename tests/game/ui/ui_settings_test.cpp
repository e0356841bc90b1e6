// The settings panel: each switch sets its flag and stores it under its key, the music switch
// mutes the music, opening shows the saved state without storing anything, the panel stays shut
// once the level is over, and the language row shows every text in the language chosen at once
// and has the platform keep it for the next launch.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/platform/language_choice.h"
#include "engine/platform/platform_settings.h"
#include "engine/text/translations.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_element.h"
#include "game/core/global_controller.h"
#include "game/core/stage_controller.h"
#include "game/presentation/sound_controller.h"
#include "game/ui/ui_settings.h"
#include "tests/game/support/fake_services.h"
#include "tests/game/support/game_test.h"
#include "tests/game/ui/ui_fixture.h"
#include "tests/support/case_name.h"

namespace {

using game::GlobalController;
using game::UISettings;
using game::UIToggleSpriteSwap;

// Opens the settings panel over fake advertising services and works its switches, privacy control
// and language buttons by tapping them. The controllers are created before the panel, which reads
// its switch states from the global flags when it opens. Results are checked in those flags, the
// in-memory preference store, the music volume and a shared call log. The language tests add a
// temporary folder, where the platform settings outlive a simulated launch.
class UISettingsTest : public testing_support::GameTest, protected ui_testing::UiFixture {
 protected:
  void SetUp() override {
    // Set before the global controller is created, so the region is already fixed when it starts.
    GlobalController::SetRegionOverride("US");
    engine->CreateObject("Global")->AddComponent<GlobalController>();
    sound = engine->CreateObject("Sound")->AddComponent<game::SoundController>();
    settings = Place("UI/Settings")->GetComponent<UISettings>();
  }
  void Open() {
    settings->Show();
    engine.RunFor(0.2);
  }

  // Declared ahead of the two fakes because both are built with a reference to it and members are
  // initialised in declaration order.
  testing_support::CallLog log;
  testing_support::FakeDirect direct{log};
  testing_support::FakeMediation mediation{log};
  game::SoundController* sound = nullptr;
  UISettings* settings = nullptr;
};

// Ties together the three places one switch shows up: its storage key, its field in the panel and
// its global flag.
struct SwitchCase {
  const char* key;
  // A pointer to member, because the cases are listed before any panel exists; each test applies
  // it to its own panel.
  eng::Ref<UIToggleSpriteSwap> UISettings::*field;
  bool* flag;
};
void PrintTo(const SwitchCase& c, std::ostream* os) { *os << c.key; }

class UISettingsSwitchTest : public UISettingsTest, public ::testing::WithParamInterface<SwitchCase> {};

TEST_P(UISettingsSwitchTest, ASwitchSetsItsFlagAndStoresIt) {
  const SwitchCase& c = GetParam();
  Open();
  UIToggleSpriteSwap* toggle = (settings->*c.field).Get();
  Tap(toggle->ScreenCenter());
  EXPECT_FALSE(*c.flag);
  // The default of -1 tells a missing key from a stored 0.
  EXPECT_EQ(Prefs().GetInt(c.key, -1), 0);
  Tap(toggle->ScreenCenter());
  EXPECT_TRUE(*c.flag);
  EXPECT_EQ(Prefs().GetInt(c.key, -1), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Switches, UISettingsSwitchTest,
    ::testing::Values(SwitchCase{"IsSoundOn", &UISettings::tgSound, &GlobalController::IsSoundOn},
                      SwitchCase{"IsBgmOn", &UISettings::tgBgm, &GlobalController::IsBgmOn},
                      SwitchCase{"IsHapticOn", &UISettings::tgHaptic, &GlobalController::IsHapticOn}),
    [](const auto& param) { return std::string(param.param.key); });

TEST_F(UISettingsTest, TheMusicSwitchMutesAndUnmutesTheMusic) {
  Open();
  Tap(settings->tgBgm->ScreenCenter());
  EXPECT_FLOAT_EQ(sound->MusicChannel().Volume(), 0);
  Tap(settings->tgBgm->ScreenCenter());
  EXPECT_FLOAT_EQ(sound->MusicChannel().Volume(), 1);
}

TEST_F(UISettingsTest, OpeningShowsTheSavedStateWithoutStoringIt) {
  // Changed directly, not through a switch, so nothing has been stored and any key found later
  // must have been written by opening the panel.
  GlobalController::IsSoundOn = false;
  GlobalController::IsHapticOn = false;
  Open();
  EXPECT_FALSE(settings->tgSound->IsOn());
  EXPECT_TRUE(settings->tgBgm->IsOn());
  EXPECT_FALSE(settings->tgHaptic->IsOn());
  EXPECT_FALSE(Prefs().HasKey("IsSoundOn"));
  EXPECT_FALSE(Prefs().HasKey("IsHapticOn"));
  EXPECT_TRUE(settings->IsShown());
  EXPECT_FLOAT_EQ(settings->canvas->Alpha(), 1);
  EXPECT_TRUE(log.Has("direct LoadBannerAd collapsible")) << "the rectangle advertisement";
}

TEST_F(UISettingsTest, ClosingHidesThePanelAndBringsBackTheBanner) {
  Open();
  settings->Hide();
  // Checked before another frame runs: the panel counts as closed from the call on, while its
  // alpha still has to fade.
  EXPECT_FALSE(settings->IsShown()) << "input stops at once";
  engine.RunFor(0.2);
  EXPECT_FLOAT_EQ(settings->canvas->Alpha(), 0);
  EXPECT_TRUE(log.Has("direct LoadBannerAd plain"));
}

TEST_F(UISettingsTest, DoesNotOpenOnceTheLevelIsOver) {
  auto* stage = engine->CreateObject("Stage")->AddComponent<game::StageController>();
  // Lets the stage start up before the level is marked as over.
  engine.Step(3);
  stage->IsOver = true;
  // Drops the calls logged during start-up, so the empty log below proves that the refused opening
  // requested no advertisement.
  log.Clear();
  Open();
  EXPECT_FALSE(settings->IsShown());
  EXPECT_FLOAT_EQ(settings->canvas->Alpha(), 0);
  EXPECT_TRUE(log.calls.empty());
}

}  // namespace

namespace {

TEST_F(UISettingsTest, ThePrivacyControlAsksTheConsentQuestionAgain) {
  Open();
  const auto* privacy = settings->content->Find("Privacy")->GetComponent<eng::UIElement>();
  // Stops the test here if the control has no UI element, since the next line dereferences it.
  ASSERT_TRUE(privacy);
  Tap(privacy->ScreenCenter());
  EXPECT_EQ(log.Count("mediation LoadAndShowCmpFlow"), 1);
}

}  // namespace

namespace {

class UISettingsLanguageTest : public UISettingsTest {
 protected:
  // Removing a folder that was never created is not an error, so this also suits the test that
  // makes none.
  void TearDown() override { std::filesystem::remove_all(dataDir); }
  // The path is relative to the panel's content and must lead to an object with a label, as
  // neither lookup is checked.
  const std::string& Shown(const char* path) {
    return settings->content->Find(path)->GetComponent<eng::Label>()->ShownText();
  }
  eng::Color FaceOf(const eng::Ref<game::UIButton>& button) { return button->avatar->color; }

  // The process id keeps test processes running side by side out of each other's folder.
  std::filesystem::path dataDir = std::filesystem::temp_directory_path() /
                                  ("ui_settings_language_" + std::to_string(getpid()));
};

TEST_F(UISettingsLanguageTest, TheLanguageRowSwitchesEveryTextAtOnceAndLightsTheLanguageInUse) {
  Open();
  EXPECT_EQ(Shown("Music/Name"), "🎵  音乐");
  EXPECT_EQ(Shown("Done/Face/Text"), "好的");
  // Takes both colours from the panel while Chinese is in use; after the switch the two buttons
  // must have traded them.
  const eng::Color lit = FaceOf(settings->btnChinese);
  const eng::Color unlit = FaceOf(settings->btnEnglish);
  // Were the two colours equal, the later comparisons would pass without proving anything.
  EXPECT_NE(lit.r, unlit.r);

  Tap(settings->btnEnglish->ScreenCenter());
  EXPECT_EQ(engine->GetTranslations().Current(), eng::Language::English);
  EXPECT_EQ(Shown("Music/Name"), "🎵  Music");
  EXPECT_EQ(Shown("Done/Face/Text"), "OK");
  EXPECT_EQ(Shown("Language/Chinese/Face/Text"), "中文") << "each language is named in itself";
  engine.RunFor(0.3);  // the press look eases back to the button's colour at rest
  EXPECT_FLOAT_EQ(FaceOf(settings->btnEnglish).r, lit.r);
  EXPECT_FLOAT_EQ(FaceOf(settings->btnChinese).r, unlit.r);
  EXPECT_FALSE(Prefs().HasKey("language")) << "the game's store is not where the language is kept";

  Tap(settings->btnChinese->ScreenCenter());
  EXPECT_EQ(Shown("Music/Name"), "🎵  音乐");
}

TEST_F(UISettingsLanguageTest, TheLanguageChosenIsKeptAcrossALaunch) {
  std::filesystem::create_directories(dataDir);
  // A Chinese locale, so that English can only come from the stored choice.
  const std::vector<std::string> chineseLocale{"zh_CN.UTF-8"};
  {
    eng::PlatformSettings platform(dataDir);
    eng::ApplyLanguage(*engine, eng::ChooseLanguage({std::nullopt, false, platform.ChosenLanguage(), chineseLocale}),
                       platform);
    Open();
    Tap(settings->btnEnglish->ScreenCenter());
    // Cleared before platform goes out of scope at the end of this block, so no later language
    // change reaches a listener from this launch.
    engine->GetTranslations().SetListener(nullptr);  // this launch ends
  }
  // A second object on the same folder knows only what the first one left on disk.
  eng::PlatformSettings next(dataDir);
  const eng::LanguageChoice choice = eng::ChooseLanguage({std::nullopt, false, next.ChosenLanguage(), chineseLocale});
  EXPECT_EQ(choice.language, eng::Language::English);
  EXPECT_EQ(choice.reason, "the settings");
  // Differs from the call above only in the second value: with true, the stored English is passed
  // over and Chinese is chosen.
  EXPECT_EQ(eng::ChooseLanguage({std::nullopt, true, next.ChosenLanguage(), chineseLocale}).language,
            eng::Language::Chinese)
      << "the bot still plays in Chinese";
}

}  // namespace
