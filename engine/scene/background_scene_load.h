#pragma once
// A scene file read and parsed on a worker thread, together with every template it names, so
// that building it on the main thread later is quick. Objects are never touched off the main
// thread: the worker only fills the shared cache of parsed files. When the main thread needs the
// scene before the worker has even started (a busy machine may not schedule it for
// milliseconds), the main thread does the work itself and the worker finds nothing left to do.
#include <atomic>
#include <future>
#include <memory>
#include <string>
#include <thread>

#include <nlohmann/json.hpp>

#include "engine/scene/templates.h"

namespace eng {

class ContentFiles;

class BackgroundSceneLoad final : public AsyncSceneLoad {
 public:
  BackgroundSceneLoad(std::shared_ptr<ContentFiles> files, std::string name);
  // Joins the worker, which must not outlive the files it reads into.
  ~BackgroundSceneLoad() override;

  bool IsReady() const override;
  void Wait() override;
  float Progress() const override { return progress_.load(); }
  const std::string& SceneName() const { return name_; }

  // The parsed scene, waiting for the worker if needed; throws the worker's TemplateError (a
  // missing or malformed scene), or a TemplateError when the result was already taken.
  std::shared_ptr<const nlohmann::json> TakeScene();

 private:
  std::shared_ptr<const nlohmann::json> Run();
  // Runs the load here unless another thread has claimed it; true when it is now done.
  void RunUnlessClaimed();

  std::shared_ptr<ContentFiles> files_;
  std::string name_;
  std::atomic<float> progress_{0};
  std::atomic<bool> claimed_{false};
  std::promise<std::shared_ptr<const nlohmann::json>> promise_;
  std::future<std::shared_ptr<const nlohmann::json>> result_;
  std::thread worker_;
};

}  // namespace eng
