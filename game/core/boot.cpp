#include "game/core/boot.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/platform/host.h"
#include "engine/storage/prefs.h"
#include "game/core/global_controller.h"

namespace game {

void Boot(eng::Engine& engine, eng::Host&, const BootOptions& options) {
  eng::log::Info("Data folder: {}", options.dataDir.string());
  engine.SetPrefs(eng::PrefStore::Open(options.dataDir));
  GlobalController::ResetStatics();
  GlobalController::SetRegionOverride(options.region);
  GlobalController::ForceTestMode(options.testMode);
  engine.LoadScene("Splash");
}

}  // namespace game
