/*
 * Boots the game into one engine and advances it by fixed steps, run as fast as the caller asks.
 * Step runs one frame, StepUntil repeats it up to a limit in game time, and ReachStage builds on
 * that to get past the opening. A bot given through Autoplay acts before each frame, and its
 * report feeds Transcript.
 */
#include "bench/support/game_session.h"

#include <chrono>

#include <SDL.h>

#include <fmt/format.h>

#include "bench/support/offscreen_display.h"
#include "engine/audio/audio.h"
#include "engine/core/engine.h"
#include "engine/render/sdl_renderer.h"
#include "game/core/boot.h"
#include "game/core/stage_controller.h"

namespace bench {

namespace {

// The counter keeps two sessions of one process apart even if the clock gives both the same tick.
std::filesystem::path FreshDataDir() {
  static int sessions = 0;
  auto dir = std::filesystem::temp_directory_path() /
             fmt::format("trickster-bench-{}-{}", std::chrono::steady_clock::now().time_since_epoch().count(), ++sessions);
  std::filesystem::create_directories(dir);
  return dir;
}

}  // namespace

GameSession::GameSession(bool withRenderer, const std::filesystem::path& cacheDir)
    : dataDir_(FreshDataDir()), host_(eng::HostOptions{}) {
  UseHeadlessDrivers();
  eng::log::SetConsole(false);
  eng::EngineConfig config;
  config.contentDir = TRICKSTER_CONTENT_DIR;
  config.seed = 1;
  config.cacheDir = cacheDir;
  engine_ = std::make_unique<eng::Engine>(config);
  game::BootOptions boot;
  boot.dataDir = dataDir_;
  game::Boot(*engine_, host_, boot);
  engine_->SetAudio(std::make_unique<eng::Audio>());
  if (withRenderer) {
    if (SDL_Renderer* sdl = OffscreenRenderer()) {
      auto renderer = std::make_unique<eng::SdlRenderer>(sdl);
      // The engine takes ownership below, so renderer_ only borrows and must not be used once
      // engine_ is reset.
      renderer_ = renderer.get();
      engine_->SetRenderer(std::move(renderer));
    }
  }
  engine_->SetScreenSize({kScreenWidth, kScreenHeight});
}

GameSession::~GameSession() {
  bot_.reset();
  engine_.reset();
  // With an error code, a folder that cannot be removed does not throw out of the destructor.
  std::error_code ignored;
  std::filesystem::remove_all(dataDir_, ignored);
}

double GameSession::Step() {
  if (bot_) bot_->BeforeFrame(*engine_);
  // Waiting before the clock starts keeps a pending scene load out of the returned time.
  engine_->WaitForSceneLoad();
  const auto start = std::chrono::steady_clock::now();
  engine_->Frame(kStep);
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// DONE is tested before the limit, so a condition met by the last allowed frame still counts.
bool GameSession::StepUntil(const std::function<bool()>& done, double limitSeconds) {
  const double end = engine_->GetTime().unscaledTime + limitSeconds;
  while (!done()) {
    if (engine_->GetTime().unscaledTime >= end) return false;
    Step();
  }
  return true;
}

bool GameSession::ReachStage() {
  if (!StepUntil([] { return game::StageController::Instance() != nullptr; }, 60)) return false;
  // The stage's start sequence takes a few frames; half a second covers its screens' fades too.
  const double settled = engine_->GetTime().unscaledTime + 0.5;
  return StepUntil([&] { return engine_->GetTime().unscaledTime >= settled; }, 1);
}

void GameSession::Autoplay(game::autoplay::LevelList levels) {
  bot_ = std::make_unique<game::autoplay::AutoplayBot>(std::move(levels), botReport_);
}

std::string GameSession::Transcript() const {
  // The bot's lines, then the end of the log, where the reason for a failure usually is.
  constexpr size_t kLogTail = 20;
  std::string text = fmt::format("at {:.1f} s of game time in scene {}\n", engine_->GetTime().unscaledTime,
                                 engine_->ActiveScene().Name()) +
                     botReport_.str();
  const auto& lines = log_.Lines();
  // Sizes are unsigned, hence the test before subtracting: 50 lines start at 30, 12 lines at 0.
  for (size_t i = lines.size() > kLogTail ? lines.size() - kLogTail : 0; i < lines.size(); ++i) text += lines[i] + "\n";
  return text;
}

}  // namespace bench
