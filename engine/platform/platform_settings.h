#pragma once
// The platform layer's own settings, apart from the game's preference store: today the language
// the player chose. Kept in "settings.json" in the data folder, a JSON object written whole beside
// its place and renamed over it, so a kill leaves the old file or the new one; keys this build
// does not know are kept as they were.
#include <filesystem>
#include <optional>

#include <nlohmann/json.hpp>

#include "engine/text/translations.h"

namespace eng {

class PlatformSettings {
 public:
  static constexpr const char* kFileName = "settings.json";

  // Reads DATA_DIR's settings; a missing file is no settings, an unreadable one is logged and
  // read as none (it is replaced at the next change). DATA_DIR empty: nothing is read or kept.
  explicit PlatformSettings(std::filesystem::path dataDir);

  // The language the player chose, if ever.
  std::optional<Language> ChosenLanguage() const;
  // Keeps LANGUAGE as the player's choice; a file that cannot be written is logged and the
  // choice holds for this run.
  void SetChosenLanguage(Language language);

  const std::filesystem::path& File() const { return file_; }

 private:
  void Write();

  std::filesystem::path file_;
  nlohmann::json values_ = nlohmann::json::object();
};

}  // namespace eng
