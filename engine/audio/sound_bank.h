#pragma once
// The game's sounds by name, from the sound manifest (content/assets/sounds.json):
//
//   {
//     "tap":  { "synth": { ... } },                    made by the synthesiser (synth_recipe.h)
//     "door": { "file": "sounds/door.ogg" }            a WAV or OGG file beside the manifest
//   }
//
// An entry that cannot be used (bad keys, a bad recipe, a missing file) is logged and left out;
// the rest still load. Synthesised sounds start rendering in the background as the manifest is
// read (synth_cache.h); clips are made when first asked for, then kept. No audio device is
// needed, so templates bind clips in headless runs too.
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/synth.h"

namespace eng {

class Engine;

class SoundBank {
 public:
  // Reads MANIFEST; a missing or unreadable manifest is logged and gives an empty bank.
  explicit SoundBank(const std::filesystem::path& manifest);

  bool Has(std::string_view name) const { return entries_.find(name) != entries_.end(); }
  std::vector<std::string> Names() const;
  // The clip NAME, or null for a name the manifest lacks or a file that cannot be read (logged).
  std::shared_ptr<AudioClip> Get(std::string_view name);

  // A synthesised entry.
  struct Synthesised {
    SynthRecipe recipe;
    std::string key;  // the recipe as written, which names its samples in the synth cache
  };
  using Source = std::variant<Synthesised, std::filesystem::path>;

  // The entries of the manifest TEXT read from MANIFEST (whose folder holds the sound files), by
  // name, without rendering or opening anything; what cannot be used is logged naming the file and
  // left out.
  static std::map<std::string, Source, std::less<>> ReadManifest(std::string_view text,
                                                                  const std::filesystem::path& manifest);

 private:
  struct Entry {
    Source source;
    std::shared_ptr<AudioClip> clip;  // once made
    bool failed = false;              // logged once, not tried again
  };
  std::map<std::string, Entry, std::less<>> entries_;
};

// Makes the sounds of the engine's content/assets/sounds.json its "audio clip" assets.
void InstallAudioClips(Engine& engine);

}  // namespace eng
