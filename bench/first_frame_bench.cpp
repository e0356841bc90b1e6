// The first drawn frame of each level reached after a win, over that level's steady frame, both
// timed in one run: the bot plays every level in order (then the special levels) on a fresh
// raster cache, as on a first launch, and each frame from the win's end screen through the
// reload to the next level's steady frames is drawn on the offscreen OpenGL renderer, as a window
// would draw it; the rest of the play runs undrawn. The first frame is the one in which the level
// is first in the scene; steady frames are those from kSteadyFirst to kSteadyLast frames after
// it (the cover has opened by then). Frames run back to back, so the pictures made in the
// background while the end screen shows get less wall time here than on a phone. Counters, per
// level: ratio:level_05 (first over the median steady frame), first_ms:level_05, steady_ms:level_05.
// Budget: every ratio within 1.5.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <map>

#include <unistd.h>

#include <fmt/format.h>

#include "bench/support/game_session.h"
#include "bench/support/offscreen_display.h"
#include "bench/support/spread.h"
#include "bench/support/subjects.h"
#include "engine/core/engine.h"
#include "engine/render/raster_cache.h"
#include "game/core/level_controller.h"
#include "game/core/stage_controller.h"

namespace {

constexpr int kSteadyFirst = 45, kSteadyLast = 90;  // frames after the first
constexpr double kRunLimit = 3600;                   // game seconds

double Milliseconds(std::chrono::steady_clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

// "level_05" or "special_2" for the template the level controller placed, or "" when unknown.
std::string NameOf(const game::LevelController& levels) {
  const std::string& path = levels.LoadedLevel;
  const std::string main = levels.levelPrefabPath + game::LevelController::levelPrefix;
  if (path.rfind(main, 0) == 0) return bench::LevelName(std::atoi(path.c_str() + main.size()));
  for (size_t i = 0; i < levels.ListLevelSpecials.size(); ++i)
    if (levels.ListLevelSpecials[i].Prefab.path == path) return bench::SpecialLevelName(static_cast<int>(i) + 1);
  return "";
}

struct Visit {
  std::string name;
  bool afterWin = false;
  int placedAt = -1;  // frame
  double firstMs = -1;
  std::vector<double> steadyMs;
};

void BM_FirstFrames(benchmark::State& state) {
  SDL_Renderer* sdl = bench::OffscreenRenderer();
  if (!sdl) {
    state.SkipWithError("no offscreen OpenGL renderer");
    return;
  }
  for (auto _ : state) {
    const std::filesystem::path cache = eng::UserCacheFolder() / fmt::format("first-frames-{}", ::getpid());
    std::error_code ec;
    std::filesystem::remove_all(cache, ec);
    std::map<std::string, Visit> measured;
    {
      bench::GameSession session(true, cache);
      if (!session.ReachStage()) {
        state.SkipWithError(("the stage scene did not open\n" + session.Transcript()).c_str());
        return;
      }
      session.Autoplay({true, {}});
      eng::Engine& engine = session.Engine();
      int loads = engine.SceneLoadCount(), frame = 0;
      bool won = false;
      Visit visit;
      auto keep = [&] {
        if (visit.afterWin && visit.firstMs >= 0 && !visit.steadyMs.empty() && !visit.name.empty()) measured[visit.name] = visit;
      };
      while (!session.Bot()->Finished() && engine.GetTime().unscaledTime < kRunLimit) {
        session.Step();
        ++frame;
        const game::StageController* stage = game::StageController::Instance();
        const game::LevelController* levels = game::LevelController::Instance();
        if (engine.SceneLoadCount() != loads) {
          loads = engine.SceneLoadCount();
          keep();
          visit = Visit{};
          visit.afterWin = won;
          won = false;
        }
        if (visit.placedAt < 0 && levels && levels->Level) {
          visit.placedAt = frame;
          visit.name = NameOf(*levels);
        }
        const bool endScreen = stage && stage->EndScreenShown();
        won = won || endScreen;
        const int since = visit.placedAt < 0 ? -1 : frame - visit.placedAt;
        if (!endScreen && since > kSteadyLast) continue;
        const auto start = std::chrono::steady_clock::now();
        engine.Render();
        bench::WaitForGpu(sdl);
        const double ms = Milliseconds(std::chrono::steady_clock::now() - start);
        if (since == 0) visit.firstMs = ms;
        else if (since >= kSteadyFirst && since <= kSteadyLast) visit.steadyMs.push_back(ms);
      }
      keep();
      if (!session.Bot()->Finished() || session.Bot()->Failed() > 0) {
        state.SkipWithError(("the bot did not win every level\n" + session.Transcript()).c_str());
        return;
      }
    }
    std::filesystem::remove_all(cache, ec);
    if (measured.empty()) {
      state.SkipWithError("no level was reached after a win");
      return;
    }
    double worst = 0;
    for (const auto& [name, visit] : measured) {
      const double steady = bench::Summarise(visit.steadyMs).median;
      const double ratio = visit.firstMs / steady;
      worst = std::max(worst, ratio);
      state.counters["ratio:" + name] = ratio;
      state.counters["first_ms:" + name] = visit.firstMs;
      state.counters["steady_ms:" + name] = steady;
    }
    state.counters["levels"] = static_cast<double>(measured.size());
    state.SetIterationTime(worst / 1000);
  }
}
BENCHMARK(BM_FirstFrames)->Name("first_frames/all")->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
