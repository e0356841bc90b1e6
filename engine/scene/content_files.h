#pragma once
// The content/ folder as the template loader sees it: paths checked to stay inside it, and JSON
// files parsed once and shared. Safe from several threads: background scene loads parse on a
// worker while the main thread instantiates.
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <nlohmann/json.hpp>

namespace eng {

class ContentFiles {
 public:
  explicit ContentFiles(std::filesystem::path root);

  const std::filesystem::path& Root() const { return root_; }

  // Why PATH ("StageLevel/Level_1") cannot name a template, or nothing when it can: it must be
  // relative, stay inside content/ and have no extension; assets/ and scenes/ hold no templates.
  static std::optional<std::string> TemplatePathProblem(std::string_view path);
  // The same for a scene name ("Game", looked up as scenes/Game.json).
  static std::optional<std::string> SceneNameProblem(std::string_view name);

  // "scenes/Game.json" for the scene name "Game".
  static std::string SceneFile(std::string_view name);

  bool TemplateExists(std::string_view path) const;
  // Every template under content/UNDER (a folder; empty for all), as sorted template paths.
  std::vector<std::string> TemplatePaths(std::string_view under) const;

  // FILE (relative to content/, with its extension) parsed, or nullptr when there is no such
  // file. Throws TemplateError naming the file for unreadable or malformed JSON.
  std::shared_ptr<const nlohmann::json> Load(const std::string& file);
  // The scene file parsed; throws TemplateError for a bad name or a missing or malformed file.
  std::shared_ptr<const nlohmann::json> LoadScene(std::string_view name);
  // Drops every parsed file, so each is read again when next asked for (the files changed on
  // disk). What was handed out stays valid.
  void Forget();

 private:
  std::filesystem::path root_;
  std::mutex mutex_;
  std::unordered_map<std::string, std::shared_ptr<const nlohmann::json>> parsed_;
};

}  // namespace eng
