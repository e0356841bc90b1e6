// The stage scene's reload between two levels, as the level selector starts a level: from the
// frame in which the stage asks for the reload (Engine::LoadSceneAsync of the stage scene, after
// the cover closes) to the end of the new level's first frame (the frame after its placing), with
// frames run back to back and undrawn. It cycles through the playable levels twice; without any,
// it reloads the stage scene from its first screen. Counter reload_ms (median, _p25, _p75, _max).
// Budget: 5 ms in a release build.
//
// The first frame after each reload is also drawn (draw_ms, not part of reload_ms), and the
// revisits (the second round) count what they load: assets are made once and shared, so
// revisit_pictures (rasterised), revisit_fonts and revisit_sounds must stay 0. The pictures of
// levels left behind are freed, so a revisit reads them again from the raster cache
// (revisit_cached_pictures).
#include <benchmark/benchmark.h>

#include <chrono>

#include "bench/support/game_session.h"
#include "bench/support/offscreen_display.h"
#include "bench/support/spread.h"
#include "bench/support/subjects.h"
#include "engine/assets/load_counts.h"
#include "engine/core/engine.h"
#include "game/core/level_controller.h"
#include "game/core/stage_controller.h"

namespace {

constexpr int kStageReloads = 10;
constexpr double kReloadLimit = 10;  // game seconds

using Clock = std::chrono::steady_clock;
double Milliseconds(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

struct Counts {
  int pictures, fonts, sounds, texts, cachedPictures;
};
Counts Snapshot() {
  const eng::LoadCounts& loads = eng::Loads();
  return {loads.pictures, loads.fonts, loads.sounds, loads.texts, loads.cachedPictures};
}

struct Reload {
  double ms = -1;  // negative: the reload did not complete
  double drawMs = 0;
};

// Asks for the reload with REQUEST and steps until the new scene's level (or, with no LEVEL, the
// new scene itself) has had its first frame.
Reload TimeReload(bench::GameSession& session, int level, const std::function<void()>& request) {
  eng::Engine& engine = session.Engine();
  const int loadsBefore = engine.SceneLoadCount();
  const double limit = engine.GetTime().unscaledTime + kReloadLimit;
  request();
  Clock::time_point asked{};
  bool placed = false;
  if (engine.SceneLoadPending()) asked = Clock::now();
  while (engine.GetTime().unscaledTime < limit) {
    const auto frameStart = Clock::now();
    session.Step();
    if (asked == Clock::time_point{} && engine.SceneLoadPending()) asked = frameStart;
    if (engine.SceneLoadCount() == loadsBefore) continue;
    const game::LevelController* levels = game::LevelController::Instance();
    if (level > 0 && !placed) {
      placed = levels && levels->Level;  // the next frame is the level's first
      continue;
    }
    if (level == 0 && !placed) {
      placed = true;  // the scene's first frame comes next
      continue;
    }
    Reload reload;
    reload.ms = Milliseconds(Clock::now() - asked);
    const auto drawStart = Clock::now();
    engine.Render();
    bench::WaitForGpu(bench::OffscreenRenderer());
    reload.drawMs = Milliseconds(Clock::now() - drawStart);
    return reload;
  }
  return {};
}

void BM_StageReload(benchmark::State& state) {
  if (!bench::OffscreenRenderer()) {
    state.SkipWithError("no offscreen OpenGL renderer");
    return;
  }
  const std::vector<int> levels = bench::PlayableLevels();
  for (auto _ : state) {
    bench::GameSession session(true);
    if (!session.ReachStage()) {
      state.SkipWithError(("the stage scene did not open\n" + session.Transcript()).c_str());
      return;
    }
    const int rounds = levels.empty() ? kStageReloads : 2 * static_cast<int>(levels.size());
    std::vector<double> ms, drawMs;
    Counts revisitStart{};
    for (int i = 0; i < rounds; ++i) {
      if (i == rounds / 2) revisitStart = Snapshot();
      const int level = levels.empty() ? 0 : levels[static_cast<size_t>(i) % levels.size()];
      const Reload reload = TimeReload(session, level, [&] {
        game::StageController* stage = game::StageController::Instance();
        if (!stage) return;
        if (level > 0) stage->ForceStartLevel(level);
        else stage->ReloadScene();
      });
      if (reload.ms < 0) {
        const std::string what = level > 0 ? bench::LevelName(level) + " did not start" : "the stage did not reload";
        state.SkipWithError((what + "\n" + session.Transcript()).c_str());
        return;
      }
      ms.push_back(reload.ms);
      drawMs.push_back(reload.drawMs);
    }
    const Counts now = Snapshot();
    const bench::Spread reloads = bench::Summarise(ms);
    state.SetIterationTime(reloads.median / 1000);
    bench::Report(state, "reload_ms", reloads);
    bench::Report(state, "draw_ms", bench::Summarise(drawMs));
    state.counters["reloads"] = rounds;
    state.counters["revisit_pictures"] = now.pictures - revisitStart.pictures;
    state.counters["revisit_fonts"] = now.fonts - revisitStart.fonts;
    state.counters["revisit_sounds"] = now.sounds - revisitStart.sounds;
    state.counters["revisit_texts"] = now.texts - revisitStart.texts;
    state.counters["revisit_cached_pictures"] = now.cachedPictures - revisitStart.cachedPictures;
  }
}
BENCHMARK(BM_StageReload)->Name("reload/stage")->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
