// The template and scene loader on any bytes, as a broken or hand-edited template or scene file
// would be, with every component of the engine and the game registered and the game's own
// content (sprites, sounds, skeletons, the templates a file may name) beside it. The bytes are
// read as the template Fuzz/Input and as the scene FuzzInput. Whatever the bytes:
//  - building either succeeds or throws a TemplateError naming the file, and nothing else escapes
//    (a FieldError of a broken asset included: it reaches the player as the template's error);
//  - a template that fails leaves nothing in the scene and the object it was to go under keeps
//    no child;
//  - what builds can wake, run a few frames and be torn down.
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/anim/animation_assets.h"
#include "engine/assets/asset_library.h"
#include "engine/audio/sound_bank.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/render/sprite_manifest.h"
#include "engine/scene/templates.h"
#include "engine/storage/prefs.h"
#include "fuzz/fuzz_content_dir.h"
#include "game/core/process_state.h"

namespace {

void Require(bool rule) {
  if (!rule) __builtin_trap();
}

bool Names(const std::exception& e, std::string_view file) { return std::string_view(e.what()).find(file) != std::string_view::npos; }

// A fresh engine per input, so nothing one input parsed or built reaches the next; the game's
// sprites and sounds are read once and shared, as they never change.
std::unique_ptr<eng::Engine> NewEngine(const fuzz_support::ContentDir& content) {
  eng::EngineConfig config;
  config.contentDir = content.Content();
  config.seed = 1234;
  auto engine = std::make_unique<eng::Engine>(config);
  static const auto sprites = eng::SpriteManifest::Read(config.contentDir, eng::SpriteManifestFiles(config.contentDir, "assets/sprites.json"));
  static const auto sounds = std::make_shared<eng::SoundBank>(config.contentDir / "assets/sounds.json");
  engine->GetAssets().SetProvider<eng::Sprite>([](std::string_view name) { return sprites->Find(name); });
  engine->GetAssets().SetProvider<eng::AudioClip>([](std::string_view name) { return sounds->Get(name); });
  eng::InstallAnimationAssets(*engine);
  engine->SetPrefs(eng::PrefStore::InMemory());
  return engine;
}

void CheckTemplate(const fuzz_support::ContentDir& content) {
  auto engine = NewEngine(content);
  eng::GameObject* holder = engine->CreateObject("Holder");
  const size_t roots = engine->ActiveScene().Roots().size();
  eng::GameObject* built = nullptr;
  try {
    built = engine->Instantiate("Fuzz/Input", holder);
  } catch (const eng::TemplateError& e) {
    Require(Names(e, "Fuzz/Input.json"));
  }
  if (!built) {
    Require(holder->Children().empty());
    Require(engine->ActiveScene().Roots().size() == roots);
    return;
  }
  for (int i = 0; i < 3; ++i) engine->Frame(1 / 60.0);
  engine->Destroy(holder);
  engine->Frame(1 / 60.0);
}

void CheckScene(const fuzz_support::ContentDir& content) {
  auto engine = NewEngine(content);
  try {
    const std::unique_ptr<eng::Scene> scene = engine->GetTemplates().BuildScene("FuzzInput");
    Require(scene != nullptr);
  } catch (const eng::TemplateError& e) {
    Require(Names(e, "scenes/FuzzInput.json"));
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool quiet = (eng::log::SetConsole(false), true);
  static const fuzz_support::ContentDir content("templates", fuzz_support::ContentDir::kWithGameContent);
  (void)quiet;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  content.Put("Fuzz/Input.json", bytes);
  content.Put("scenes/FuzzInput.json", bytes);
  game::ResetProcessState();
  CheckTemplate(content);
  game::ResetProcessState();
  CheckScene(content);
  game::ResetProcessState();
  return 0;
}
