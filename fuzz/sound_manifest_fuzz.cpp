// The sound manifest on any bytes, as a broken or hand-edited assets/sounds.json would be.
// Whatever the bytes:
//  - reading never crashes or throws, and every error is logged naming the manifest;
//  - every sound of the manifest's object is either read or logged as left out;
//  - a sound file is a file inside the manifest's folder (never an absolute path or one climbing
//    out of it);
//  - a synthesised sound stays within the synthesiser's bounds (every note finite, ending by
//    kMaxSynthSeconds, the whole within kMaxSynthWork), and a short one renders to samples that
//    are finite, within -1..1 and no longer than the longest sound.
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/assets/content_path.h"
#include "engine/audio/synth_recipe.h"
#include "engine/core/log.h"
#include "engine/audio/sound_bank.h"
#include "fuzz/fuzz_content_dir.h"

namespace {

constexpr int kSampleRate = 44100;

void Require(bool rule) {
  if (!rule) __builtin_trap();
}

void CheckRecipe(const eng::SynthRecipe& recipe) {
  Require(!recipe.notes.empty());
  Require(recipe.length >= 0 && recipe.length <= eng::kMaxSynthSeconds);
  Require(!recipe.loop || recipe.length >= eng::kMinSynthLoopSeconds);
  Require(recipe.peakDb <= 0 && recipe.peakDb >= eng::kMinSynthPeakDb);
  double work = 0;
  for (const eng::SynthNote& n : recipe.notes) {
    Require(std::isfinite(n.start) && n.start >= 0 && std::isfinite(n.length) && n.length >= 0);
    Require(n.start + n.length + n.release <= eng::kMaxSynthSeconds);
    Require(n.frequency > 0 && n.frequency <= eng::kMaxSynthFrequency);
    Require(std::abs(n.bend) <= eng::kMaxSynthBend && n.harmonics.size() <= eng::kMaxSynthHarmonics);
    Require(n.cutoff >= 0 && n.cutoff <= eng::kMaxSynthFrequency && n.cutoffTo >= 0 && n.cutoffTo <= eng::kMaxSynthFrequency);
    work += (n.length + n.release) * static_cast<double>(1 + n.harmonics.size());
  }
  Require(work <= eng::kMaxSynthWork);
  if (work > 2) return;  // long renders are for the game, not for every input
  const std::vector<float> samples = eng::RenderSynth(recipe, kSampleRate);
  Require(samples.size() <= static_cast<size_t>(eng::kMaxSynthSeconds * kSampleRate) + 1);
  for (float v : samples) Require(std::isfinite(v) && std::abs(v) <= 1.0001f);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool quiet = (eng::log::SetConsole(false), true);
  static const fuzz_support::ContentDir content("sound_manifest");
  (void)quiet;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const std::filesystem::path manifest = content.Content() / "assets/sounds.json";

  eng::log::Capture log;
  const auto sources = eng::SoundBank::ReadManifest(bytes, manifest);
  for (const std::string& line : log.Lines()) Require(line.find("sounds.json") != std::string::npos);

  const nlohmann::json document = nlohmann::json::parse(bytes, nullptr, false, /*ignore_comments=*/true);
  if (document.is_object()) Require(sources.size() + log.Lines().size() == document.size());
  else Require(sources.empty() && log.Lines().size() == 1);

  for (const auto& [name, source] : sources) {
    Require(document.contains(name));
    if (const auto* file = std::get_if<std::filesystem::path>(&source)) {
      const std::string relative = file->lexically_relative(manifest.parent_path()).generic_string();
      Require(!eng::ContentPathProblem(relative));
      Require(std::filesystem::is_regular_file(*file));
    } else {
      CheckRecipe(std::get<eng::SoundBank::Synthesised>(source).recipe);
    }
  }
  return 0;
}
