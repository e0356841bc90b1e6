#pragma once
// The whole game in one engine, booted as the app boots it for a bot run (a fresh data folder,
// the splash screen, the persistent services, sounds on SDL's dummy audio driver), driven by the
// host's fixed 60 Hz steps run back to back. With a renderer, our SdlRenderer draws on the
// offscreen display, but only when a benchmark calls Engine::Render: sessions draw no frame of
// their own, yet the game sees a display, as it does in a window.
#include <filesystem>
#include <functional>
#include <memory>
#include <sstream>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/platform/host.h"
#include "engine/render/raster_cache.h"
#include "game/autoplay/autoplay_bot.h"

namespace eng {
class SdlRenderer;
}  // namespace eng

namespace bench {

class GameSession {
 public:
  static constexpr double kStep = 1.0 / 60.0;

  // Pictures rasterised from SVGs are kept in CACHE_DIR (empty: nowhere), the user's cache folder
  // as the app keeps them unless told otherwise (bench/run points XDG_CACHE_HOME into build/).
  explicit GameSession(bool withRenderer = false, const std::filesystem::path& cacheDir = eng::UserCacheFolder());
  ~GameSession();
  GameSession(const GameSession&) = delete;
  GameSession& operator=(const GameSession&) = delete;

  eng::Engine& Engine() { return *engine_; }
  // Null without a renderer.
  eng::SdlRenderer* Renderer() { return renderer_; }

  // One host frame: the bot's turn, when one plays, then the engine's frame. Returns the wall
  // time of the engine's frame in milliseconds.
  double Step();
  // Steps until DONE holds (checked before every frame); false when LIMIT game seconds pass first.
  bool StepUntil(const std::function<bool()>& done, double limitSeconds);
  // Through the splash screen into the stage scene, its opening sequence run.
  bool ReachStage();

  // From the next frame on, the autoplay bot plays LEVELS.
  void Autoplay(game::autoplay::LevelList levels);
  const game::autoplay::AutoplayBot* Bot() const { return bot_.get(); }
  // The bot's report and the end of the game's log, for failure messages.
  std::string Transcript() const;

 private:
  std::filesystem::path dataDir_;
  eng::log::Capture log_;
  eng::Host host_;  // never opened: boot leaves the renderer and audio to us
  std::unique_ptr<eng::Engine> engine_;
  eng::SdlRenderer* renderer_ = nullptr;
  std::ostringstream botReport_;
  std::unique_ptr<game::autoplay::AutoplayBot> bot_;
};

}  // namespace bench
