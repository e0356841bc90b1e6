// The language a launch shows its texts in: the command line, the bot, the player's choice, the
// system locale and the default, in that order; the locale names that say English or Chinese;
// and the platform's settings file, which keeps the player's choice for the next launch.
#include "engine/platform/language_choice.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/platform/platform_settings.h"
#include "tests/support/test_engine.h"

namespace {

namespace fs = std::filesystem;
using eng::Language;

// The names are tried in order and the first one that maps to a known language decides. For
// {"fr_FR", "en_US"} the French name is passed over and English is found, while {"zh_TW", "en_US"}
// stops at its first name. An empty list gives nullopt.
TEST(LanguageChoice, FromLocaleNames) {
  struct Case {
    std::vector<std::string> names;
    std::optional<Language> language;
  };
  // The language part has to match as a whole word, in either letter case: "EN_au" is English, but
  // "eng_XX" is nothing although it begins with "en". It may end at an underscore, a hyphen or the
  // end of the name.
  const std::vector<Case> cases{
      {{"en_US.UTF-8"}, Language::English},
      {{"en"}, Language::English},
      {{"en-GB"}, Language::English},
      {{"EN_au"}, Language::English},
      {{"zh_CN.UTF-8"}, Language::Chinese},
      {{"zh-Hans-CN"}, Language::Chinese},
      {{"fr_FR", "en_US"}, Language::English},   // the first language we have
      {{"zh_TW", "en_US"}, Language::Chinese},
      {{"C.UTF-8", "POSIX", "de_DE"}, std::nullopt},
      {{"eng_XX"}, std::nullopt},
      {{}, std::nullopt},
  };
  for (const Case& c : cases) {
    const auto found = eng::LanguageFromLocaleNames(c.names);
    // The result is an optional pair. Its first half is wrapped in an optional again, so that "no
    // match" can be compared with the nullopt in the table.
    EXPECT_EQ(found ? std::optional(found->first) : std::nullopt, c.language) << ::testing::PrintToString(c.names);
  }
}

TEST(LanguageChoice, CommandLineThenBotThenSettingsThenLocale) {
  struct Case {
    const char* what;
    eng::LanguageSources sources;
    Language language;
    const char* reason;
  };
  const std::vector<std::string> english{"en_US"};
  // The sources are filled by position: the command line's language, whether the bot plays, the
  // stored choice, the locale names. Neighbouring rows differ in few fields, so a failing row
  // points at the precedence that broke.
  const std::vector<Case> cases{
      {"nothing", {}, Language::Chinese, "the default"},
      {"a French locale", {std::nullopt, false, std::nullopt, {"fr_FR"}}, Language::Chinese, "the default"},
      {"an English locale", {std::nullopt, false, std::nullopt, english}, Language::English, "the system locale en_US"},
      {"the player's choice over the locale", {std::nullopt, false, Language::Chinese, english}, Language::Chinese, "the settings"},
      {"the bot under an English locale", {std::nullopt, true, std::nullopt, english}, Language::Chinese, "the bot"},
      {"the bot over the player's choice", {std::nullopt, true, Language::English, english}, Language::Chinese, "the bot"},
      {"--lang en for the bot", {Language::English, true, std::nullopt, {}}, Language::English, "--lang"},
      {"--lang zh over everything", {Language::Chinese, false, Language::English, english}, Language::Chinese, "--lang"},
  };
  for (const Case& c : cases) {
    const eng::LanguageChoice choice = eng::ChooseLanguage(c.sources);
    EXPECT_EQ(choice.language, c.language) << c.what;
    // The reason is compared as exact text. For a locale it carries the name that matched, as in
    // "the system locale en_US".
    EXPECT_EQ(choice.reason, c.reason) << c.what;
  }
}

// Gives each test a folder of its own, named after the test and the process, so that parallel runs
// do not read each other's settings.
class PlatformSettingsTest : public ::testing::Test {
 protected:
  // The folder has to exist before the body runs, because some tests write the file directly and
  // an ofstream creates no folders.
  void SetUp() override { fs::create_directories(dir); }
  void TearDown() override { fs::remove_all(dir); }
  fs::path File() const { return dir / eng::PlatformSettings::kFileName; }
  // A file that cannot be opened reads as an empty string.
  std::string Read() const {
    std::ifstream in(File());
    return {std::istreambuf_iterator<char>(in), {}};
  }

  fs::path dir = fs::temp_directory_path() /
                 ("platform_settings_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "_" +
                  std::to_string(getpid()));
};

// A new PlatformSettings is built for each step, so a value has to outlive the object that stored
// it.
TEST_F(PlatformSettingsTest, TheChosenLanguageIsKeptForTheNextLaunch) {
  EXPECT_FALSE(eng::PlatformSettings(dir).ChosenLanguage()) << "nothing chosen yet";
  EXPECT_FALSE(fs::exists(File())) << "reading writes nothing";
  eng::PlatformSettings(dir).SetChosenLanguage(Language::English);
  EXPECT_EQ(eng::PlatformSettings(dir).ChosenLanguage(), Language::English);
  eng::PlatformSettings(dir).SetChosenLanguage(Language::Chinese);
  EXPECT_EQ(eng::PlatformSettings(dir).ChosenLanguage(), Language::Chinese);
  EXPECT_FALSE(fs::exists(dir / "settings.json.partial"));
  struct stat st {};
  ASSERT_EQ(::stat(File().c_str(), &st), 0);
  // The mask drops the file type bits that st_mode also holds; 0600 is read and write for the
  // owner.
  EXPECT_EQ(st.st_mode & 0777, 0600u) << "the player's alone";
}

TEST_F(PlatformSettingsTest, KeysItDoesNotKnowAreKept) {
  // The temporary stream is destroyed at the end of the statement, which closes the file before
  // the settings read it.
  std::ofstream(File()) << R"({"window": {"fullscreen": true}, "language": "zh"})";
  eng::PlatformSettings(dir).SetChosenLanguage(Language::English);
  const nlohmann::json json = nlohmann::json::parse(Read());
  EXPECT_EQ(json["language"], "en");
  EXPECT_EQ(json["window"]["fullscreen"], true);
}

TEST_F(PlatformSettingsTest, AnUnreadableFileOrLanguageIsNoChoiceAndIsWrittenAgain) {
  // In turn: JSON cut short, valid JSON that is no object, an empty file, an unknown language, and
  // a language of the wrong type.
  for (const char* contents : {"{\"language\": ", "[1, 2]", "", "{\"language\": \"fr\"}", "{\"language\": 1}"}) {
    std::ofstream(File(), std::ios::trunc) << contents;
    eng::PlatformSettings settings(dir);
    EXPECT_FALSE(settings.ChosenLanguage()) << contents;
    settings.SetChosenLanguage(Language::English);
    EXPECT_EQ(eng::PlatformSettings(dir).ChosenLanguage(), Language::English) << contents;
  }
}

TEST_F(PlatformSettingsTest, WithoutADataFolderTheChoiceHoldsForTheRunAlone) {
  eng::PlatformSettings settings({});
  settings.SetChosenLanguage(Language::English);
  EXPECT_EQ(settings.ChosenLanguage(), Language::English);
  EXPECT_TRUE(settings.File().empty());
  // The bare file name resolves against the working directory, which is where an empty folder path
  // would have led.
  EXPECT_FALSE(fs::exists(eng::PlatformSettings::kFileName)) << "nothing written where the game was started";
}

// The launch's language reaches the engine without being stored; the player's later change is.
TEST_F(PlatformSettingsTest, ApplyShowsTheChoiceAndKeepsOnlyLaterChanges) {
  // Declared before the engine so that it outlives it: a language change made on the engine still
  // reaches these settings after ApplyLanguage has returned.
  eng::PlatformSettings settings(dir);
  {
    testing_support::TestEngine engine;
    eng::ApplyLanguage(*engine, eng::ChooseLanguage({std::nullopt, false, std::nullopt, {"en_US.UTF-8"}}), settings);
    EXPECT_EQ(engine->GetTranslations().Current(), Language::English);
    EXPECT_FALSE(fs::exists(File())) << "the locale's language is not a choice of the player's";
    // The test does not touch the settings here. The change reaches the file through what
    // ApplyLanguage set up.
    engine->GetTranslations().SetLanguage(Language::Chinese);
  }
  eng::PlatformSettings next(dir);
  EXPECT_EQ(next.ChosenLanguage(), Language::Chinese);
  testing_support::TestEngine engine;
  // The second launch has the same English locale, but the stored Chinese ranks above it.
  eng::ApplyLanguage(*engine, eng::ChooseLanguage({std::nullopt, false, next.ChosenLanguage(), {"en_US.UTF-8"}}), next);
  EXPECT_EQ(engine->GetTranslations().Current(), Language::Chinese);
}

}  // namespace
