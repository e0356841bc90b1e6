// The device region: parsing locale names of both the POSIX and the language-tag kind, the order
// of preference, and the real lookup through the environment.
#include "engine/platform/region.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

TEST(Region, FromLocaleName) {
  const std::vector<std::pair<const char*, const char*>> cases{
      {"ru_RU.UTF-8", "RU"},
      {"en_US", "US"},
      {"de_DE@euro", "DE"},
      {"sr_RS.UTF-8@latin", "RS"},
      {"en_GB.ISO-8859-1", "GB"},
      {"pt_br", "BR"},
      {"zh-Hans-CN", "CN"},
      {"sr-Latn-RS", "RS"},
      {"zh-yue-HK", "HK"},
      {"en-US-u-ca-buddhist", "US"},
      {"C", ""},
      {"C.UTF-8", ""},
      {"POSIX", ""},
      {"", ""},
      {"en", ""},
      {"en-Latn", ""},
      {"es-419", ""},                 // a numeric area, not a country
      {"en-u-ca-gregory", ""},        // an extension key is not a region
      {"_US", ""},
      {"12_34", ""},
      {"en_U1", ""},
  };
  for (const auto& [name, region] : cases) EXPECT_EQ(eng::RegionFromLocaleName(name), region) << '"' << name << '"';
}

TEST(Region, FirstLocaleNamingARegionWins) {
  EXPECT_EQ(eng::RegionFromLocaleNames({"C", "en", "de_AT.UTF-8", "fr_FR"}), "AT");
  EXPECT_EQ(eng::RegionFromLocaleNames({"fr_CA", "en_US"}), "CA");
  EXPECT_EQ(eng::RegionFromLocaleNames({"C", "POSIX"}), "");
  EXPECT_EQ(eng::RegionFromLocaleNames({}), "");
}

// Sets the locale variables for one test and puts the old ones back.
class LocaleEnvironment : public ::testing::Test {
 protected:
  static constexpr const char* kVariables[] = {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};
  LocaleEnvironment() {
    for (const char* v : kVariables) {
      const char* value = std::getenv(v);
      saved_.emplace_back(v, value ? std::optional<std::string>(value) : std::nullopt);
      unsetenv(v);
    }
  }
  ~LocaleEnvironment() override {
    for (const auto& [name, value] : saved_) {
      if (value) setenv(name, value->c_str(), 1);
      else unsetenv(name);
    }
  }

 private:
  std::vector<std::pair<const char*, std::optional<std::string>>> saved_;
};

TEST_F(LocaleEnvironment, DeviceRegionReadsTheSystemLocale) {
  setenv("LANG", "pt_BR.UTF-8", 1);
  EXPECT_EQ(eng::DeviceRegion(), "BR");
}

TEST_F(LocaleEnvironment, DeviceRegionReadsLcAllAlone) {
  setenv("LC_ALL", "ja_JP.UTF-8", 1);
  EXPECT_EQ(eng::DeviceRegion(), "JP");
}

TEST_F(LocaleEnvironment, DeviceRegionIsEmptyForTheCLocale) {
  setenv("LC_ALL", "C", 1);
  setenv("LANG", "C.UTF-8", 1);
  EXPECT_EQ(eng::DeviceRegion(), "");
}

}  // namespace
