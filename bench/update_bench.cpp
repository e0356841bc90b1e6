// One frame of engine and game update, without drawing, as the headless host runs it: on the
// stage scene idle on its first screen, on the showcase scene, and on every playable level
// mid-solution (the middle half of the bot's play, from the level's placing to its end screen).
// Each run boots a fresh game. Counter update_ms is the median frame (with _p25, _p75, _max).
// Budget: the worst subject's median within 0.25 ms in a release build.
#include <benchmark/benchmark.h>

#include "bench/support/game_session.h"
#include "bench/support/spread.h"
#include "bench/support/subjects.h"

namespace {

void Update(benchmark::State& state, const bench::Subject& subject) {
  for (auto _ : state) {
    bench::GameSession session;
    const bench::Play play = subject.play(session, {});
    if (!play.problem.empty()) {
      state.SkipWithError(play.problem.c_str());
      return;
    }
    const bench::Spread frames = bench::Summarise(play.MiddleMs());
    state.SetIterationTime(frames.median / 1000);
    bench::Report(state, "update_ms", frames);
    state.counters["frames"] = static_cast<double>(frames.count);
  }
}

const bool kRegistered = [] {
  for (const bench::Subject& subject : bench::Subjects())
    benchmark::RegisterBenchmark(("update/" + subject.name).c_str(),
                                 [subject](benchmark::State& state) { Update(state, subject); })
        ->Iterations(1)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
  return true;
}();

}  // namespace
