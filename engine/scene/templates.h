#pragma once
// Templates and scenes as JSON under content/. (Placeholder interface: the full loader replaces
// this file.)
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

namespace eng {
class Engine;
class GameObject;
class Scene;

// A template or scene that cannot be built; the message names the file and the object path.
class TemplateError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A scene file read and parsed on a worker thread.
class AsyncSceneLoad {
 public:
  virtual ~AsyncSceneLoad() = default;
  virtual bool IsReady() const = 0;     // parsed (or failed) and waiting for activation
  virtual float Progress() const = 0;   // 0 to 1
  bool allowActivation = true;          // a load may be held until the game releases it
  bool done = false;                    // the scene has replaced the active one
};

class Templates {
 public:
  Templates(Engine& engine, std::filesystem::path contentDir);
  ~Templates();
  bool Exists(const std::string& path) const;
  // Builds the template and attaches it under PARENT, or as a root of the active scene.
  GameObject* Instantiate(const std::string& path, GameObject* parent);
  std::unique_ptr<Scene> BuildScene(const std::string& name);
  std::shared_ptr<AsyncSceneLoad> StartSceneLoad(const std::string& name);
  std::unique_ptr<Scene> FinishSceneLoad(AsyncSceneLoad& load);

 private:
  Engine& engine_;
  std::filesystem::path contentDir_;
};
}  // namespace eng
