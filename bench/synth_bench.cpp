// Synthesising every sound of the game's sound manifest, as the sound bank does once per process.
// The twenty-second music loop is most of it. Sounds are made before the stage scene needs them,
// on worker threads, so this bounds how soon after start-up they are all ready.
#include <benchmark/benchmark.h>

#include <fstream>
#include <iterator>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/audio/audio_clip.h"
#include "engine/audio/synth_recipe.h"

namespace {

std::vector<eng::SynthRecipe> ManifestRecipes() {
  std::ifstream in(std::string(TRICKSTER_CONTENT_DIR) + "/assets/sounds.json");
  const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  const auto json = nlohmann::json::parse(text, nullptr, false, true);
  std::vector<eng::SynthRecipe> recipes;
  if (json.is_object())
    for (const auto& entry : json)
      if (entry.contains("synth")) recipes.push_back(eng::ReadSynthRecipe(entry["synth"]));
  return recipes;
}

void BM_SynthesiseEverySound(benchmark::State& state) {
  const std::vector<eng::SynthRecipe> recipes = ManifestRecipes();
  size_t samples = 0;
  for (auto _ : state) {
    samples = 0;
    for (const eng::SynthRecipe& recipe : recipes) samples += eng::RenderSynth(recipe, eng::AudioClip::kSampleRate).size();
  }
  state.counters["sounds"] = static_cast<double>(recipes.size());
  state.counters["seconds_of_sound"] = static_cast<double>(samples) / eng::AudioClip::kSampleRate;
}
BENCHMARK(BM_SynthesiseEverySound)->Unit(benchmark::kMillisecond);

}  // namespace
