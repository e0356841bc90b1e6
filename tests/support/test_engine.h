#pragma once
// A fresh engine for a test, with the game's content folder and a fixed seed. Frames advance by
// a fixed 60 Hz step unless told otherwise.
#include <memory>

#include "engine/core/engine.h"

namespace testing_support {

class TestEngine {
 public:
  explicit TestEngine(const char* contentDir = TRICKSTER_CONTENT_DIR);
  eng::Engine& operator*() { return *engine_; }
  eng::Engine* operator->() { return engine_.get(); }
  eng::Engine& Get() { return *engine_; }
  // Runs N frames of DT seconds each.
  void Step(int frames = 1, double dt = 1.0 / 60.0);
  // Runs frames until SECONDS of game time have passed.
  void RunFor(double seconds, double dt = 1.0 / 60.0);

 private:
  std::unique_ptr<eng::Engine> engine_;
};

}  // namespace testing_support
