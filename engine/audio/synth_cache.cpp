/*
 * Keeps a process-wide map from recipe key and sample rate to a shared future of the rendered
 * samples. Prepare and Get both go through Start, which launches a render only for a new key;
 * Prepare drops the future, Get waits on it.
 */
#include "engine/audio/synth_cache.h"

#include <future>
#include <map>
#include <mutex>

#include <fmt/format.h>

namespace eng {

namespace {

struct Renders {
  std::mutex mutex;
  std::map<std::string, std::shared_future<SynthCache::Samples>> byKey;
};

// Never destroyed: a render still running when the process ends must not be waited for.
Renders& TheRenders() {
  static auto* renders = new Renders();
  return *renders;
}

std::shared_future<SynthCache::Samples> Start(const std::string& key, const SynthRecipe& recipe, int sampleRate) {
  Renders& renders = TheRenders();
  const std::string fullKey = fmt::format("{}@{}", key, sampleRate);
  // Lookup and launch share one lock, so two threads asking for the same key cannot both start a
  // render.
  std::lock_guard lock(renders.mutex);
  auto it = renders.byKey.find(fullKey);
  if (it == renders.byKey.end()) {
    auto render = std::async(std::launch::async, [recipe, sampleRate] {
      return std::make_shared<const std::vector<float>>(RenderSynth(recipe, sampleRate));
    });
    it = renders.byKey.emplace(fullKey, render.share()).first;
  }
  return it->second;
}

}  // namespace

void SynthCache::Prepare(const std::string& key, const SynthRecipe& recipe, int sampleRate) {
  Start(key, recipe, sampleRate);
}

SynthCache::Samples SynthCache::Get(const std::string& key, const SynthRecipe& recipe, int sampleRate) {
  return Start(key, recipe, sampleRate).get();
}

}  // namespace eng
