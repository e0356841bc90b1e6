#pragma once
// The player's country, from the system locale: the two-letter upper-case region code ("RU"), or
// "" when the locale names none.
#include <string>
#include <string_view>
#include <vector>

namespace eng {

// The region of the device's preferred locales (SDL's list, then LC_ALL and LANG).
std::string DeviceRegion();

// SDL's list of the device's preferred locales ("en_US", "zh"), best first.
std::vector<std::string> SystemLocaleNames();

// The first region found among LOCALE_NAMES, in order of preference.
std::string RegionFromLocaleNames(const std::vector<std::string>& localeNames);

// The region of one locale name, in POSIX form ("ru_RU.UTF-8", "sr_RS@latin") or as a language
// tag ("zh-Hans-CN"). Numeric regions ("es-419") are not countries and give "".
std::string RegionFromLocaleName(std::string_view localeName);

}  // namespace eng
