/*
 * Loads a scene and its templates once, on whichever thread claims the work first. The constructor
 * starts a worker, while Wait and TakeScene try to claim the load for their own thread; the winner
 * executes Run and passes the scene or its exception through promise_ to result_. TakeScene
 * empties result_, so it succeeds only once per object.
 */
#include "engine/scene/background_scene_load.h"

#include <algorithm>
#include <chrono>
#include <set>
#include <vector>

#include "engine/scene/content_files.h"

namespace eng {

BackgroundSceneLoad::BackgroundSceneLoad(std::shared_ptr<ContentFiles> files, std::string name)
    : files_(std::move(files)), name_(std::move(name)), result_(promise_.get_future()) {
  // Started in the body, when every member the worker uses has been constructed.
  worker_ = std::thread([this] { RunUnlessClaimed(); });
}

BackgroundSceneLoad::~BackgroundSceneLoad() { worker_.join(); }

void BackgroundSceneLoad::RunUnlessClaimed() {
  // The atomic exchange lets exactly one caller through, so the promise is set once. The loser
  // returns at once, perhaps before the load is done, which is why callers still wait on result_.
  if (claimed_.exchange(true)) return;
  try {
    promise_.set_value(Run());
  } catch (...) {
    promise_.set_exception(std::current_exception());
  }
}

bool BackgroundSceneLoad::IsReady() const {
  // A result already taken counts as ready, since there is nothing left to wait for.
  return !result_.valid() || result_.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

void BackgroundSceneLoad::Wait() {
  RunUnlessClaimed();
  if (result_.valid()) result_.wait();
}

std::shared_ptr<const nlohmann::json> BackgroundSceneLoad::TakeScene() {
  if (!result_.valid()) throw TemplateError("scene \"" + name_ + "\": this load was already finished");
  RunUnlessClaimed();
  return result_.get();
}

std::shared_ptr<const nlohmann::json> BackgroundSceneLoad::Run() {
  struct Finished {
    std::atomic<float>& progress;
    // Runs on a throw as well, so progress reaches 1 for a failed load too.
    ~Finished() { progress = 1; }
  } finished{progress_};

  std::shared_ptr<const nlohmann::json> scene = files_->LoadScene(name_);

  // Parse every template the scene names, however deeply nested, so the main thread finds them
  // cached. A template that fails here is skipped: the build reports it where it is used.
  std::vector<std::shared_ptr<const nlohmann::json>> documents{scene};
  // These are raw pointers into the parsed trees; documents shares ownership of the trees to keep
  // them valid.
  std::vector<const nlohmann::json*> pending{scene.get()};
  std::set<std::string> seen;
  size_t parsed = 0;
  while (!pending.empty()) {
    const nlohmann::json* node = pending.back();
    pending.pop_back();
    if (node->is_object()) {
      auto path = node->find("template");
      // Inserting into seen first means each path is tried once, which also ends the walk when
      // templates name each other in a circle.
      if (path != node->end() && path->is_string() && seen.insert(path->get<std::string>()).second &&
          !ContentFiles::TemplatePathProblem(path->get<std::string>())) {
        try {
          if (auto document = files_->Load(path->get<std::string>() + ".json")) {
            documents.push_back(document);
            pending.push_back(document.get());
          }
        } catch (const TemplateError&) {
        }
        ++parsed;
      }
    }
    if (node->is_structured())
      for (const auto& child : *node)
        if (child.is_structured()) pending.push_back(&child);
    // The total is unknown, so this is an estimate: 1/2 at first, 2/3 after one template. A path
    // refused by TemplatePathProblem raises seen but not parsed, giving 2/4, and the max below
    // stops progress from falling back.
    const float now = static_cast<float>(1 + parsed) / static_cast<float>(2 + seen.size());
    progress_ = std::max(progress_.load(), std::min(now, 0.99f));
  }
  return scene;
}

}  // namespace eng
