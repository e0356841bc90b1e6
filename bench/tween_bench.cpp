// One Tweens::Update of a full store: 2000 objects each moving under an endless yoyo tween.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/engine.h"
#include "engine/tween/tweens.h"

namespace {

void BM_TweensUpdate2000Moves(benchmark::State& state) {
  eng::EngineConfig config;
  config.contentDir = TRICKSTER_CONTENT_DIR;
  eng::Engine engine(config);
  eng::Tweens& tweens = engine.GetTweens();
  for (int i = 0; i < eng::Tweens::kPreparedCapacity; ++i) {
    eng::GameObject* o = engine.CreateObject("mover");
    tweens.Move(o, {static_cast<float>(i % 40), static_cast<float>(i / 40), 0}, 1.5f)
        .SetEase(eng::Ease::InOutQuad)
        .SetLoops(-1, eng::LoopType::Yoyo);
  }
  eng::Time& time = engine.GetTime();
  time.Advance(1.0 / 60.0);  // every tween has passed its first frame
  for (auto _ : state) {
    time.Advance(1.0 / 60.0);
    tweens.Update(time);
  }
  state.counters["tweens"] = tweens.ActiveCount();
}
BENCHMARK(BM_TweensUpdate2000Moves)->Unit(benchmark::kMicrosecond);

}  // namespace
