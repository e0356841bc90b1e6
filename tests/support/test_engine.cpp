#include "tests/support/test_engine.h"

#include <cstdlib>
#include <filesystem>

#include "engine/anim/animation_assets.h"
#include "engine/audio/sound_bank.h"
#include "engine/render/sprite_manifest.h"

namespace testing_support {

namespace {
// Tests never open a window or a sound device: SDL's offscreen video and dummy audio drivers,
// unless the caller chose others.
const bool kHeadlessDrivers = [] {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  return true;
}();
}  // namespace

TestEngine::TestEngine(const char* contentDir) {
  eng::EngineConfig config;
  config.contentDir = contentDir;
  config.seed = 1234;
  engine_ = std::make_unique<eng::Engine>(config);
  // Templates name sprites and sounds; they bind without a display or an audio device.
  const std::filesystem::path content(contentDir);
  if (std::filesystem::exists(content / "assets/sprites.json")) eng::LoadSpriteManifest(*engine_);
  if (std::filesystem::exists(content / "assets/sounds.json")) eng::InstallAudioClips(*engine_);
  eng::InstallAnimationAssets(*engine_);
}

void TestEngine::Step(int frames, double dt) {
  for (int i = 0; i < frames; ++i) engine_->Frame(dt);
}

void TestEngine::RunFor(double seconds, double dt) {
  double end = engine_->GetTime().unscaledTime + seconds - 1e-9;
  while (engine_->GetTime().unscaledTime < end) engine_->Frame(dt);
}

}  // namespace testing_support
