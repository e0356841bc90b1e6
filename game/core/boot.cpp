/*
 * Fits an engine with its store, assets, output devices and advertisement networks, then asks for
 * the first scene.
 */
#include "game/core/boot.h"

#include "engine/anim/animation_assets.h"
#include "engine/audio/audio.h"
#include "engine/audio/sound_bank.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/platform/host.h"
#include "engine/render/sdl_renderer.h"
#include "engine/render/sprite_manifest.h"
#include "engine/storage/prefs.h"
#include "game/core/global_controller.h"
#include "game/services/ads/ad_networks.h"

namespace game {

void Boot(eng::Engine& engine, eng::Host& host, const BootOptions& options) {
  eng::log::Info("Data folder: {}", options.dataDir.string());
  engine.SetPrefs(eng::PrefStore::Open(options.dataDir));
  // A default-constructed future is not valid, which means nothing was read ahead; get() blocks
  // until a reading in progress has finished.
  if (options.sprites.valid()) eng::InstallSpriteManifest(engine, options.sprites.get());
  else eng::LoadSpriteManifest(engine);
  eng::InstallAudioClips(engine);
  eng::InstallAnimationAssets(engine);
  if (host.SdlRenderer()) engine.SetRenderer(std::make_unique<eng::SdlRenderer>(host.SdlRenderer()));
  if (host.AudioOpen()) engine.SetAudio(std::make_unique<eng::Audio>());
  // Statics outlive an engine, so a second boot in the same process would otherwise begin with the
  // previous run's values.
  GlobalController::ResetStatics();
  GlobalController::SetRegionOverride(options.region);
  GlobalController::ForceTestMode(options.testMode);
  MediationSdkSlot::Register(options.adNetwork);
  DirectSdkSlot::Register(options.directAdNetwork);
  local_services::Configure({options.dataDir, options.remoteConfig});
  // Loading comes last: a DataController that awoke before SetPrefs would create an in-memory
  // store and find no saved progress.
  engine.LoadScene("Splash");
}

}  // namespace game
