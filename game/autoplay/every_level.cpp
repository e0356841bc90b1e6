/*
 * Converts between level ids and the templates they are built from. EveryLevel and TemplateOf
 * share the same path prefix and the same numbering of specials, from 1 in catalogue order, so a
 * change to one must be made in the other.
 */
#include "game/autoplay/every_level.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/scene/templates.h"
#include "game/core/level_controller.h"

namespace game::autoplay {

std::vector<LevelId> EveryLevel(const eng::Templates& templates, const LevelController& catalogue) {
  // The folder to search loses its trailing slashes, while the prefix below keeps the path as
  // written because TemplateOf joins it the same way.
  std::string folder = catalogue.levelPrefabPath;
  while (!folder.empty() && folder.back() == '/') folder.pop_back();
  const std::string prefix = catalogue.levelPrefabPath + LevelController::levelPrefix;
  std::vector<int> numbers;
  for (const std::string& path : templates.TemplatePaths(folder)) {
    if (path.rfind(prefix, 0) != 0) continue;
    const std::string_view digits = std::string_view(path).substr(prefix.size());
    int n = 0;
    auto [end, problem] = std::from_chars(digits.data(), digits.data() + digits.size(), n);
    // The whole remainder must be a positive number: "12" is taken, while "12b", "0", "-3", an
    // empty rest or one too large for an int is skipped.
    if (problem == std::errc() && end == digits.data() + digits.size() && n > 0) numbers.push_back(n);
  }
  // Sorted as numbers, so level 10 comes after level 2 and not before it.
  std::sort(numbers.begin(), numbers.end());
  std::vector<LevelId> out;
  for (int n : numbers) out.push_back({false, n});
  for (int i = 0; i < static_cast<int>(catalogue.ListLevelSpecials.size()); ++i) out.push_back({true, i + 1});
  return out;
}

std::string TemplateOf(const LevelId& level, const LevelController& catalogue) {
  if (!level.special) return catalogue.levelPrefabPath + LevelController::levelPrefix + std::to_string(level.number);
  // Numbers start at 1, so with three entries 1 to 3 are valid and map to indexes 0 to 2.
  if (level.number < 1 || level.number > static_cast<int>(catalogue.ListLevelSpecials.size())) return "";
  return catalogue.ListLevelSpecials[level.number - 1].Prefab.path;
}

std::vector<std::string> SpecialTemplatesIn(const std::filesystem::path& content) {
  std::vector<std::string> templates;
  std::ifstream file(content / "Stage/Stage.json");
  // Parsing without exceptions turns a missing or malformed file into a value that is no object,
  // which the next check answers with an empty list. Comments in the file are accepted.
  const nlohmann::json stage = nlohmann::json::parse(file, nullptr, false, true);
  if (!stage.is_object() || !stage.contains("components") || !stage["components"].is_array()) return templates;
  for (const nlohmann::json& c : stage["components"]) {
    if (!c.is_object() || c.value("type", "") != "LevelController" || !c.contains("ListLevelSpecials")) continue;
    for (const nlohmann::json& entry : c["ListLevelSpecials"])
      if (entry.is_object() && entry.contains("Prefab") && entry["Prefab"].is_string()) templates.push_back(entry["Prefab"]);
  }
  return templates;
}

}  // namespace game::autoplay
