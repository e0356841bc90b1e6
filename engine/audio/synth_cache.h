#pragma once
// Synthesised samples, rendered once per process on worker threads. A sound bank asks for every
// recipe it names as soon as it has read its manifest, so by the time a scene binds the clips
// their samples are ready, or nearly: a scene's first frame never waits for the synthesiser (the
// game's music alone takes tens of milliseconds to render). Rendering is deterministic, so banks
// of later engines, and later visits, share the samples of the first.
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/synth.h"

namespace eng {

class SynthCache {
 public:
  using Samples = std::shared_ptr<const std::vector<float>>;

  // Starts rendering RECIPE at SAMPLE_RATE on a worker thread, unless a recipe known by the same
  // KEY (the recipe as written, say) has been started already.
  static void Prepare(const std::string& key, const SynthRecipe& recipe, int sampleRate);
  // The samples of the recipe known by KEY, waiting for its render if it is still running, or
  // rendering it now if it was never prepared.
  static Samples Get(const std::string& key, const SynthRecipe& recipe, int sampleRate);
};

}  // namespace eng
