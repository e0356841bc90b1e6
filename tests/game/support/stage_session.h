#pragma once
// The game run as a player runs it, on a test engine: each launch is a new process over the same
// data folder (fresh statics, the store reopened from disk, the start-up scene), and the stage
// scene's visits load on a worker thread while frames go by. Each test gets a data folder of its
// own, so tests run side by side and by several builds at once never share one.
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/engine.h"
#include "tests/support/test_engine.h"

namespace testing_support {

class StageSession {
 public:
  // Frames any wait may take before it gives up: a minute and a half of play.
  static constexpr int kFrameLimit = 60 * 90;

  explicit StageSession(const char* contentDir = TRICKSTER_CONTENT_DIR);
  ~StageSession();
  StageSession(const StageSession&) = delete;
  StageSession& operator=(const StageSession&) = delete;

  // A new process on the data folder, up to a settled visit of the stage scene.
  void Launch();
  // A new process on the data folder that has only just asked for the start-up scene.
  void Start();
  // A fresh engine on the content folder, with no store and nothing loaded.
  eng::Engine& NewEngine();
  // The process ends; the data folder stays for the next launch.
  void Quit() { engine_.reset(); }

  // Scenes load on a worker thread: each frame gives it a moment, as a real frame would.
  void Step(int frames = 1);
  void Run(double seconds) { Step(static_cast<int>(seconds * 60 + 0.5)); }
  // Steps until DONE holds, at most LIMIT frames; whether it held.
  template <class Done>
  bool RunUntil(Done done, int limit = kFrameLimit) {
    for (int i = 0; i < limit; ++i) {
      if (done()) return true;
      Step();
    }
    return done();
  }
  // Until a visit of the stage scene newer than the last one waited for has opened (its level
  // placed or its screen up), then SETTLE more frames for its start sequence. The visit may have
  // begun before the wait: a control that reloads the stage does so within a few frames.
  void WaitForVisit(int settleFrames = 3);
  // The name of the level the stage has placed, or "" when there is none.
  static std::string PlacedLevel();

  const std::filesystem::path& DataDir() const { return dataDir_; }
  eng::Engine& operator*() { return **engine_; }
  eng::Engine* operator->() { return engine_->operator->(); }

 private:
  const char* contentDir_;
  std::filesystem::path dataDir_;
  std::unique_ptr<TestEngine> engine_;
  int settledLoads_ = 0;  // the engine's scene loads when the last visit had settled
};

}  // namespace testing_support
