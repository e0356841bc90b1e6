// Renders a scene headless to a PNG after some seconds of play, for screenshots in the docs and
// for looking at content without starting the game:
//   render_scene Showcase docs/showcase.png --seconds 1.2
#include <CLI/CLI.hpp>

#include <filesystem>

#include "engine/anim/animation_assets.h"
#include "engine/audio/sound_bank.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/fx/scratch_surface.h"
#include "engine/platform/host.h"
#include "engine/render/screenshot.h"
#include "engine/render/sdl_renderer.h"
#include "engine/render/sprite_manifest.h"
#include "engine/storage/prefs.h"

#include <SDL.h>

#include "engine/scene/component_registry.h"

namespace {

// Scratches the left half of its card as the scene starts, so a picture shows both sides.
class ShowcaseScratch : public eng::Component {
  ENG_COMPONENT(ShowcaseScratch)
 public:
  void Start() override {
    auto* surface = Object().GetComponent<eng::ScratchSurface>();
    if (!surface) return;
    const eng::Vec2 c = GetTransform().Position().xy();
    for (float y = -1.0f; y <= 1.0f; y += 0.3f) surface->EraseStroke({c.x - 1.7f, c.y + y}, {c.x, c.y + y});
  }
};
ENG_REGISTER_COMPONENT(ShowcaseScratch);

}  // namespace

int main(int argc, char** argv) {
  std::string scene, output, contentDir = TRICKSTER_CONTENT_DIR;
  double seconds = 1.0;
  int width = 1080, height = 1920;
  CLI::App app{"Renders a scene headless to a PNG"};
  app.add_option("scene", scene, "Scene name under content/scenes")->required();
  app.add_option("output", output, "PNG file to write")->required();
  app.add_option("--seconds", seconds, "Game time to play before the picture");
  app.add_option("--content-dir", contentDir, "Content folder")->check(CLI::ExistingDirectory);
  app.add_option("--width", width, "Screen width in pixels");
  app.add_option("--height", height, "Screen height in pixels");
  CLI11_PARSE(app, argc, argv);

  eng::HostOptions hostOptions;
  hostOptions.headless = true;
  hostOptions.audio = false;
  hostOptions.screenWidth = width;
  hostOptions.screenHeight = height;
  hostOptions.runForSeconds = seconds;
  eng::Host host(hostOptions);
  if (!host.Open()) return 1;

  eng::EngineConfig config;
  config.contentDir = contentDir;
  eng::Engine engine(config);
  engine.SetPrefs(eng::PrefStore::InMemory());
  eng::LoadSpriteManifest(engine);
  eng::InstallAudioClips(engine);
  eng::InstallAnimationAssets(engine);
  engine.SetRenderer(std::make_unique<eng::SdlRenderer>(host.SdlRenderer()));
  engine.LoadScene(scene);
  host.Run(engine);

  engine.Render();
  if (!eng::SaveScreenshot(host.SdlRenderer(), output)) return 1;
  eng::log::Info("Wrote {}", output);
  return 0;
}
