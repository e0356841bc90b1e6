#pragma once
// Which language the texts are shown in, as the platform decides it at launch: the command line
// first, then the bot (which plays in Chinese whatever the machine's locale), then the player's
// own choice in the settings, then the system locale (English for an English locale), and
// Chinese, the game's own language, when nothing says otherwise.
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/text/translations.h"

namespace eng {

class Engine;
class PlatformSettings;

struct LanguageSources {
  std::optional<Language> commandLine;
  bool bot = false;
  std::optional<Language> chosen;        // in the platform's settings
  std::vector<std::string> localeNames;  // the system's, in order of preference
};

struct LanguageChoice {
  Language language = Language::Chinese;
  std::string reason;  // for the log: "--lang", "the bot", "the settings", "the system locale en_US"
};

LanguageChoice ChooseLanguage(const LanguageSources& sources);

// The language of the first of LOCALE_NAMES whose language we have ("en_US.UTF-8", "zh-Hans-CN"),
// and that name; nothing when none is ("C", "fr_FR").
std::optional<std::pair<Language, std::string>> LanguageFromLocaleNames(const std::vector<std::string>& localeNames);

// The device's preferred locales for messages: SDL's list, then LC_ALL, LC_MESSAGES and LANG.
std::vector<std::string> DeviceLanguageLocales();

// Shows the engine's texts in CHOICE's language (logged) and keeps in SETTINGS each later change
// (the settings panel's), so the next launch starts in it.
void ApplyLanguage(Engine& engine, const LanguageChoice& choice, PlatformSettings& settings);

}  // namespace eng
