// Drawing real frames at 1080 × 1920 on the offscreen OpenGL renderer: the stage scene, the
// showcase and every playable level mid-solution, each frame drawn by our renderer and, side by
// side in the same run, by a bare SDL_Renderer loop replaying what ours drew (the same textures,
// quads and triangles; bench/support/bare_replay.h). Frames are sampled evenly over the middle
// half of the play; the play runs undrawn in between, as a bot run does. Each sampled frame is
// timed a few times both ways and the quickest of each kept. Counters: engine_ms and bare_ms
// (medians), ratio (the median of the per-frame ratios), and replay_differs, the share of pixels
// in which the replay's picture of the middle sample differs from ours (it should be near 0, or
// the ratio compares different pictures). Budget: ratio within 1.2.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <map>

#include <SDL.h>

#include "bench/support/bare_replay.h"
#include "bench/support/game_session.h"
#include "bench/support/offscreen_display.h"
#include "bench/support/spread.h"
#include "bench/support/subjects.h"
#include "engine/core/engine.h"
#include "engine/render/sdl_renderer.h"

namespace {

constexpr int kSampledFrames = 12;

double Milliseconds(std::chrono::steady_clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

// A play's length in game seconds, learnt once from an undrawn play (levels take as long as the
// bot's solution does).
double PlayLength(const bench::Subject& subject, std::string& problem) {
  static std::map<std::string, double> lengths;
  if (auto it = lengths.find(subject.name); it != lengths.end()) return it->second;
  bench::GameSession session;
  const bench::Play play = subject.play(session, {});
  problem = play.problem;
  return lengths[subject.name] = play.length;
}

struct FramePair {
  double engineMs, bareMs;
  double differing = -1;  // share of pixels the bare replay draws otherwise; negative: not compared
};

// Draws the frame on screen now with our renderer, recording it, then times ours and the bare
// replay of it kTimings times each, alternating, and keeps the quickest of each: a busy machine
// only ever adds time. COMPARE also checks that the replay draws the picture ours does.
FramePair DrawBothWays(bench::GameSession& session, bench::BareReplay& replay, bool compare) {
  constexpr int kTimings = 3;
  eng::Engine& engine = session.Engine();
  SDL_Renderer* sdl = bench::OffscreenRenderer();
  replay.Reset();
  session.Renderer()->SetObserver(&replay);
  engine.Render();  // also makes any texture first seen in this frame
  session.Renderer()->SetObserver(nullptr);
  bench::WaitForGpu(sdl);

  FramePair pair{1e9, 1e9};
  if (compare) {
    const std::vector<std::uint32_t> ours = bench::ReadFrame(sdl);
    replay.Draw(sdl);
    pair.differing = bench::DifferingShare(ours, bench::ReadFrame(sdl), 8);
    replay.RestoreTextures();
  }
  for (int i = 0; i < kTimings; ++i) {
    auto start = std::chrono::steady_clock::now();
    engine.Render();
    bench::WaitForGpu(sdl);
    pair.engineMs = std::min(pair.engineMs, Milliseconds(std::chrono::steady_clock::now() - start));

    start = std::chrono::steady_clock::now();
    replay.Draw(sdl);
    bench::WaitForGpu(sdl);
    pair.bareMs = std::min(pair.bareMs, Milliseconds(std::chrono::steady_clock::now() - start));
    replay.RestoreTextures();
  }
  return pair;
}

void Render(benchmark::State& state, const bench::Subject& subject) {
  if (!bench::OffscreenRenderer()) {
    state.SkipWithError("no offscreen OpenGL renderer");
    return;
  }
  for (auto _ : state) {
    std::string problem;
    const double length = PlayLength(subject, problem);
    if (!problem.empty()) {
      state.SkipWithError(problem.c_str());
      return;
    }
    bench::GameSession session(true);
    bench::BareReplay replay;
    std::vector<double> engineMs, bareMs, ratios;
    double differing = -1;
    int sampled = 0;
    auto sample = [&](double since) {
      if (sampled >= kSampledFrames) return;
      const double due = length * (0.25 + 0.5 * sampled / (kSampledFrames - 1));
      if (since < due) return;
      const FramePair pair = DrawBothWays(session, replay, sampled == kSampledFrames / 2);
      if (pair.differing >= 0) differing = pair.differing;
      engineMs.push_back(pair.engineMs);
      bareMs.push_back(pair.bareMs);
      ratios.push_back(pair.engineMs / pair.bareMs);
      ++sampled;
    };
    const bench::Play play = subject.play(session, sample);
    if (!play.problem.empty() || ratios.empty()) {
      state.SkipWithError(play.problem.empty() ? "no frame was drawn" : play.problem.c_str());
      return;
    }
    const bench::Spread ours = bench::Summarise(engineMs), ratio = bench::Summarise(ratios);
    state.SetIterationTime(ours.median / 1000);
    bench::Report(state, "engine_ms", ours);
    bench::Report(state, "bare_ms", bench::Summarise(bareMs));
    bench::Report(state, "ratio", ratio);
    state.counters["primitives"] = static_cast<double>(replay.Size());
    state.counters["copies"] = static_cast<double>(replay.Copies());
    state.counters["batches"] = session.Renderer()->LastFrame().batches;
    state.counters["replay_differs"] = differing;
  }
}

const bool kRegistered = [] {
  for (const bench::Subject& subject : bench::Subjects())
    benchmark::RegisterBenchmark(("render/" + subject.name).c_str(),
                                 [subject](benchmark::State& state) { Render(state, subject); })
        ->Iterations(1)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
  return true;
}();

}  // namespace
