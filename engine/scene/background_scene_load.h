#pragma once
// A scene file read and parsed on a worker thread, together with every template it names, so
// that building it on the main thread later is quick. Objects are never touched off the main
// thread: the worker only fills the shared cache of parsed files.
#include <atomic>
#include <future>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/scene/templates.h"

namespace eng {

class ContentFiles;

class BackgroundSceneLoad final : public AsyncSceneLoad {
 public:
  BackgroundSceneLoad(std::shared_ptr<ContentFiles> files, std::string name);
  // Waits for the worker, which must not outlive the files it reads into.
  ~BackgroundSceneLoad() override;

  bool IsReady() const override;
  void Wait() const override;
  float Progress() const override { return progress_.load(); }
  const std::string& SceneName() const { return name_; }

  // The parsed scene, waiting for the worker if needed; throws the worker's TemplateError (a
  // missing or malformed scene), or a TemplateError when the result was already taken.
  std::shared_ptr<const nlohmann::json> TakeScene();

 private:
  std::shared_ptr<const nlohmann::json> Run();

  std::shared_ptr<ContentFiles> files_;
  std::string name_;
  std::atomic<float> progress_{0};
  std::future<std::shared_ptr<const nlohmann::json>> result_;
};

}  // namespace eng
