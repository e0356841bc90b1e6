#pragma once
// Templates and scenes as JSON under content/ (the format is in docs/content-format.md). A
// template is content/<path>.json, named by its path without the extension ("StageLevel/Level_1");
// a scene is content/scenes/<Name>.json. Instantiating parses the file (once, cached), builds the
// detached tree, binds the component fields, resolves the references and only then attaches the
// tree, which wakes it; a failure at any step leaves nothing behind.
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace eng {
class ContentFiles;
class Engine;
class GameObject;
class Scene;

// A template or scene that cannot be built; the message names the file (its path under
// content/) and the object path, e.g.
//   StageLevel/Level_1.json: Level_1/Star: component "Tap": field "maxTim" is unknown
class TemplateError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A scene file read and parsed on a worker thread.
class AsyncSceneLoad {
 public:
  virtual ~AsyncSceneLoad() = default;
  virtual bool IsReady() const = 0;     // parsed (or failed) and waiting for activation
  virtual void Wait() = 0;              // returns once IsReady
  virtual float Progress() const = 0;   // 0 to 1
  bool allowActivation = true;          // a load may be held until the game releases it
  bool done = false;                    // the scene has replaced the active one
};

class Templates {
 public:
  Templates(Engine& engine, std::filesystem::path contentDir);
  ~Templates();
  Templates(const Templates&) = delete;
  Templates& operator=(const Templates&) = delete;

  // Whether PATH names a template file (a valid path inside content/, outside assets/ and scenes/).
  bool Exists(const std::string& path) const;
  // Every template under content/UNDER (empty: all), sorted, for checks that load them all.
  std::vector<std::string> TemplatePaths(std::string_view under = {}) const;
  // Every text in the template PATH and in the templates it names, each once: the names of the
  // assets it may bind, for loading them ahead of building it. Empty when PATH is no template.
  std::vector<std::string> TextsIn(const std::string& path) const;

  // Builds the template and attaches it under PARENT, or as a root of the active scene.
  GameObject* Instantiate(const std::string& path, GameObject* parent);

  // Builds content/scenes/NAME.json as a new scene whose objects wait, unwoken, until the engine
  // makes it the active scene (Scene::WakePendingRoots).
  std::unique_ptr<Scene> BuildScene(const std::string& name);
  // Starts reading and parsing the scene (and the templates it names) on a worker thread. Errors
  // wait in the load and surface from FinishSceneLoad.
  std::shared_ptr<AsyncSceneLoad> StartSceneLoad(const std::string& name);
  // Builds the scene of a load from StartSceneLoad, waiting for the worker if needed.
  std::unique_ptr<Scene> FinishSceneLoad(AsyncSceneLoad& load);
  // Templates and scenes are read from disk again from now on (they changed there).
  void ForgetParsedFiles();

 private:
  std::unique_ptr<Scene> AssembleScene(const std::string& name, std::shared_ptr<const nlohmann::json> document);

  Engine& engine_;
  // Shared with background loads, which may outlive this object.
  std::shared_ptr<ContentFiles> files_;
};
}  // namespace eng
