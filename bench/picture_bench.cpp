// Rasterising every picture file of the sprite manifests, one after another, as a level's first
// frame would if nothing were prepared: what a level's first visit costs in texels. Pictures
// bound by a template are made on worker threads from then on, so a first frame waits for the
// slowest of its pictures (counter slowest_ms, named in the label) rather than for their sum.
#include <benchmark/benchmark.h>

#include <chrono>
#include <set>

#include "engine/core/engine.h"
#include "engine/render/sprite_manifest.h"
#include "engine/render/sprite_sources.h"

namespace {

void BM_RasteriseEveryPicture(benchmark::State& state) {
  eng::EngineConfig config;
  config.contentDir = TRICKSTER_CONTENT_DIR;
  eng::Engine engine(config);
  const auto manifest = eng::LoadSpriteManifest(engine);
  std::set<eng::ImageFileSource*> files;
  for (const std::string& name : manifest->Names())
    if (auto* file = dynamic_cast<eng::ImageFileSource*>(manifest->Find(name)->source.get())) files.insert(file);

  double slowest = 0;
  std::string slowestName;
  double texels = 0;
  for (auto _ : state) {
    texels = 0;
    for (eng::ImageFileSource* file : files) {
      const auto start = std::chrono::steady_clock::now();
      eng::SurfacePtr surface = file->Rasterise();
      const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
      if (surface) texels += surface->w * surface->h;
      if (ms > slowest) {
        slowest = ms;
        slowestName = file->Label();
      }
    }
  }
  state.counters["pictures"] = static_cast<double>(files.size());
  state.counters["megatexels"] = texels / 1e6;
  state.counters["slowest_ms"] = slowest;
  state.SetLabel(slowestName);
}
BENCHMARK(BM_RasteriseEveryPicture)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
