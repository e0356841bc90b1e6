/*
 * Turns the sound manifest into named sources, then makes each clip when it is first asked for.
 * The constructor reads the text, ReadManifest parses and checks it, and the recipes found go to
 * SynthCache at once so that their rendering runs ahead of Get. A fault in one entry travels as an
 * exception to ReadManifest's loop, which logs it and carries on with the next. InstallAudioClips
 * makes a bank the engine's provider of AudioClip assets.
 */
#include "engine/audio/sound_bank.h"

#include <fstream>
#include <iterator>

#include <nlohmann/json.hpp>

#include "engine/assets/asset_library.h"
#include "engine/assets/content_path.h"
#include "engine/assets/load_counts.h"
#include "engine/audio/synth_cache.h"
#include "engine/audio/synth_recipe.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"

namespace eng {

namespace {

using Json = nlohmann::json;

std::variant<SoundBank::Synthesised, std::filesystem::path> ReadEntry(const Json& entry,
                                                                      const std::filesystem::path& folder) {
  if (!entry.is_object() || entry.size() != 1 || !(entry.contains("synth") || entry.contains("file")))
    throw SynthRecipeError("an entry is { \"synth\": {...} } or { \"file\": \"sounds/name.wav\" }");
  // The key is the parsed value written out again, so spacing and comments in the manifest do not
  // alter it, and two sounds with the same recipe share one render.
  if (entry.contains("synth")) return SoundBank::Synthesised{ReadSynthRecipe(entry["synth"]), entry["synth"].dump()};
  if (!entry["file"].is_string()) throw SynthRecipeError("\"file\" is a path beside the manifest");
  const std::string relative = entry["file"].get<std::string>();
  if (auto problem = ContentPathProblem(relative))
    throw SynthRecipeError("\"file\" is a path beside the manifest: " + relative + " " + *problem);
  const std::filesystem::path path = folder / relative;
  // The file is opened only in Get, but looking for it here reports a missing one while the
  // manifest loads, under the sound's name.
  if (!std::filesystem::is_regular_file(path)) throw SynthRecipeError("no file " + path.string());
  return path;
}

}  // namespace

SoundBank::SoundBank(const std::filesystem::path& manifest) {
  std::ifstream in(manifest);
  if (!in) {
    log::Error("Sound manifest {} cannot be read; there are no sounds", manifest.string());
    return;
  }
  const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  for (auto& [name, source] : ReadManifest(text, manifest)) {
    // The source is moved into the map, so the lines below must read entry.source; SOURCE is
    // spent.
    const Entry& entry = entries_.emplace(name, Entry{std::move(source), nullptr}).first->second;
    if (const auto* synth = std::get_if<Synthesised>(&entry.source))
      SynthCache::Prepare(synth->key, synth->recipe, AudioClip::kSampleRate);
  }
}

std::map<std::string, SoundBank::Source, std::less<>> SoundBank::ReadManifest(std::string_view text,
                                                                               const std::filesystem::path& manifest) {
  std::map<std::string, Source, std::less<>> sources;
  Json json;
  try {
    json = Json::parse(text, nullptr, /*allow_exceptions=*/true, /*ignore_comments=*/true);
  } catch (const Json::exception& e) {  // syntax, and numbers out of range
    log::Error("Sound manifest {} is not valid JSON ({}); there are no sounds", manifest.string(), e.what());
    return sources;
  }
  if (!json.is_object()) {
    log::Error("Sound manifest {} is not a JSON object of sounds; there are no sounds", manifest.string());
    return sources;
  }
  for (auto it = json.begin(); it != json.end(); ++it) {
    try {
      sources.emplace(it.key(), ReadEntry(it.value(), manifest.parent_path()));
    } catch (const std::exception& e) {  // SynthRecipeError, or the JSON reader's own on a value it cannot convert
      log::Error("Sound manifest {}: sound \"{}\" left out: {}", manifest.filename().string(), it.key(), e.what());
    }
  }
  return sources;
}

// The names come out sorted, in the map's order.
std::vector<std::string> SoundBank::Names() const {
  std::vector<std::string> names;
  for (const auto& [name, entry] : entries_) names.push_back(name);
  return names;
}

std::shared_ptr<AudioClip> SoundBank::Get(std::string_view name) {
  auto it = entries_.find(name);
  if (it == entries_.end()) return nullptr;
  Entry& entry = it->second;
  // Either outcome is remembered: a made clip is handed out again, and a failure is not retried or
  // logged twice. For a synthesised sound the first call may wait here for its render to finish.
  if (!entry.clip && !entry.failed) {
    if (const auto* synth = std::get_if<Synthesised>(&entry.source))
      entry.clip = AudioClip::FromMono(it->first, *SynthCache::Get(synth->key, synth->recipe, AudioClip::kSampleRate));
    else
      entry.clip = AudioClip::FromFile(it->first, std::get<std::filesystem::path>(entry.source));
    entry.failed = !entry.clip;
    // Counts the attempt, so a file that failed to load is included.
    ++Loads().sounds;
  }
  return entry.clip;
}

void InstallAudioClips(Engine& engine) {
  auto bank = std::make_shared<SoundBank>(engine.Config().contentDir / "assets" / "sounds.json");
  // The provider shares ownership of the bank, which keeps it and its clips alive after this
  // function returns.
  engine.GetAssets().SetProvider<AudioClip>([bank](std::string_view name) { return bank->Get(name); });
}

}  // namespace eng
