/*
 * Finds a country code by cutting locale names into subtags and looking at the place where a
 * region belongs. DeviceRegion lists SDL's locales before the environment's, and the first name
 * that yields a region decides; a name without one, such as "zh", passes the turn to the next.
 */
#include "engine/platform/region.h"

#include <SDL_locale.h>
#include <SDL_stdinc.h>
#include <SDL_version.h>

#include <algorithm>
#include <cstdlib>

namespace eng {
namespace {

bool IsAsciiAlpha(std::string_view s) {
  return std::all_of(s.begin(), s.end(), [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); });
}

char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

}  // namespace

std::string RegionFromLocaleName(std::string_view name) {
  // The encoding and modifier follow the region: "ru_RU.UTF-8@euro".
  name = name.substr(0, name.find_first_of(".@"));
  std::vector<std::string_view> subtags;
  // Each pass takes one subtag and the separator after it; the last has no separator, and both min
  // calls keep the cut inside the view.
  while (!name.empty()) {
    const size_t end = std::min(name.find_first_of("_-"), name.size());
    subtags.push_back(name.substr(0, end));
    name.remove_prefix(std::min(end + 1, name.size()));
  }
  // language, then up to three 3-letter extended languages, an optional 4-letter script, region.
  size_t i = 1;
  while (i < subtags.size() && i <= 3 && subtags[i].size() == 3 && IsAsciiAlpha(subtags[i])) ++i;
  // In "zh-Hans-CN" this moves i from 1 to 2, past "Hans" to "CN"; in "sr_RS" it stays at 1. "C"
  // has one subtag, so i is past the end and the result is "".
  if (i < subtags.size() && subtags[i].size() == 4 && IsAsciiAlpha(subtags[i])) ++i;
  if (subtags.empty() || subtags[0].empty() || !IsAsciiAlpha(subtags[0]) || i >= subtags.size()) return "";
  const std::string_view region = subtags[i];
  if (region.size() != 2 || !IsAsciiAlpha(region)) return "";
  return {Upper(region[0]), Upper(region[1])};
}

std::string RegionFromLocaleNames(const std::vector<std::string>& localeNames) {
  for (const std::string& name : localeNames)
    if (std::string region = RegionFromLocaleName(name); !region.empty()) return region;
  return "";
}

std::vector<std::string> SystemLocaleNames() {
  std::vector<std::string> names;
#if SDL_VERSION_ATLEAST(2, 0, 14)
  if (SDL_Locale* locales = SDL_GetPreferredLocales()) {
    // SDL ends the list with an entry whose language is null. The country may be null too, and
    // then the language stands alone.
    for (const SDL_Locale* l = locales; l->language; ++l)
      names.push_back(l->country ? std::string(l->language) + "_" + l->country : std::string(l->language));
    SDL_free(locales);
  }
#endif
  return names;
}

std::string DeviceRegion() {
  std::vector<std::string> names = SystemLocaleNames();
  for (const char* variable : {"LC_ALL", "LANG"})
    if (const char* value = std::getenv(variable)) names.emplace_back(value);
  return RegionFromLocaleNames(names);
}

}  // namespace eng
