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

namespace {

// Scratches the left half of every scratch card in the scene, so a picture shows both sides.
void ScratchLeftHalves(eng::Engine& engine) {
  for (eng::ScratchSurface* surface : engine.FindObjectsOfType<eng::ScratchSurface>()) {
    // Half extents come from the local size times the world scale: a size of 4 at scale 0.5 gives
    // a half width of 1.
    const eng::Vec2 c = surface->GetTransform().Position().xy();
    const eng::Vec3 scale = surface->GetTransform().LossyScale();
    const eng::Vec2 half{surface->size.x * scale.x / 2, surface->size.y * scale.y / 2};
    // Horizontal strokes run from 0.5 units outside the left edge to the centre line, one brush
    // radius apart so neighbouring bands overlap. With half.y 1 and radius 0.5, y takes -1, -0.5,
    // 0, 0.5 and 1. The radius must be above zero for y to advance.
    for (float y = -half.y; y <= half.y; y += surface->brushRadius)
      surface->EraseStroke({c.x - half.x - 0.5f, c.y + y}, {c.x, c.y + y});
  }
}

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
  bool scratchHalf = false;
  app.add_flag("--scratch-half", scratchHalf, "Scratch the left half of every scratch card as the scene starts");
  // On bad arguments or --help this macro returns from main with CLI11's exit code, before the
  // host is opened.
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
  // The engine is declared after the host, so it is destroyed first and its renderer never
  // outlives the SDL renderer it borrows.
  engine.SetRenderer(std::make_unique<eng::SdlRenderer>(host.SdlRenderer()));
  engine.LoadScene(scene);
  bool scratched = false;
  host.Run(engine, [&](eng::Engine& e) {
    // Fires once, at the first callback where frameCount is 2 or more; a run that ends earlier
    // leaves the cards untouched.
    if (scratchHalf && !scratched && e.GetTime().frameCount > 1) {
      ScratchLeftHalves(e);
      scratched = true;
    }
  });

  // Draws the final state again right before the pixels are read, since SDL does not guarantee the
  // back buffer's contents after a present.
  engine.Render();
  if (!eng::SaveScreenshot(host.SdlRenderer(), output)) return 1;
  eng::log::Info("Wrote {}", output);
  return 0;
}
