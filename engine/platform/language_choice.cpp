/*
 * Settles the language of the texts from ranked sources and puts it into the engine.
 * DeviceLanguageLocales gathers locale names, ChooseLanguage stops at the first source that gives
 * an answer, and ApplyLanguage sets the result and then starts saving later changes. The reason
 * string travels with the language so the log can tell which source won.
 */
#include "engine/platform/language_choice.h"

#include <cstdlib>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/platform/platform_settings.h"
#include "engine/platform/region.h"

namespace eng {

namespace {

std::string LowerLanguageOf(const std::string& localeName) {
  // With no separator the search gives npos and the whole name is kept, so "en" reads like
  // "en_US.UTF-8".
  std::string language = localeName.substr(0, localeName.find_first_of("_-.@"));
  for (char& c : language)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return language;
}

}  // namespace

std::optional<std::pair<Language, std::string>> LanguageFromLocaleNames(const std::vector<std::string>& localeNames) {
  for (const std::string& name : localeNames) {
    const std::string language = LowerLanguageOf(name);
    if (language == "en") return std::pair{Language::English, name};
    if (language == "zh") return std::pair{Language::Chinese, name};
  }
  return std::nullopt;
}

LanguageChoice ChooseLanguage(const LanguageSources& sources) {
  if (sources.commandLine) return {*sources.commandLine, "--lang"};
  if (sources.bot) return {Language::Chinese, "the bot"};
  if (sources.chosen) return {*sources.chosen, "the settings"};
  if (auto fromLocale = LanguageFromLocaleNames(sources.localeNames))
    return {fromLocale->first, "the system locale " + fromLocale->second};
  return {Language::Chinese, "the default"};
}

std::vector<std::string> DeviceLanguageLocales() {
  std::vector<std::string> names = SystemLocaleNames();
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"})
    if (const char* value = std::getenv(variable); value && *value) names.emplace_back(value);
  return names;
}

void ApplyLanguage(Engine& engine, const LanguageChoice& choice, PlatformSettings& settings) {
  Translations& texts = engine.GetTranslations();
  // The listener is off while the launch language is set, so one taken from the command line, the
  // bot or the locale is not saved as the player's choice.
  texts.SetListener(nullptr);
  texts.SetLanguage(choice.language);
  log::Info("Language: {} (from {})", LanguageCode(choice.language), choice.reason);
  // The lambda holds SETTINGS by reference: it must live as long as this listener can be called.
  texts.SetListener([&settings](Language language) { settings.SetChosenLanguage(language); });
}

}  // namespace eng
